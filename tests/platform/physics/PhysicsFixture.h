#pragma once
// The shared scene fixture with a Bullet world, one frame per physics step of 0.02 s.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/platform/physics/PhysicsRigs.h"
#include "tests/support/SceneFixture.h"

namespace furrow {

class PhysicsFixture : public test::SceneFixture {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsFixture() : SceneFixture(kStep) {}

  PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }
  int steps(float seconds) const { return framesIn(seconds); }
};

// The speed of a body along its own forward axis.
inline float forwardSpeed(const RigidBody& b) {
  return glm::dot(b.velocity(), b.node().forward());
}

}  // namespace furrow
