#pragma once
// A real engine and scene with a Bullet world, stepped at the game's 0.02 s physics rate.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/platform/physics/PhysicsRigs.h"

namespace furrow {

class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  Scene& scene() { return engine.scene(); }
  PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }
  int steps(float seconds) const { return static_cast<int>(std::lround(seconds / kStep)); }
  // Runs whole frames of one physics step each; `each` runs before every frame.
  template <class F>
  void simulate(float seconds, F each) {
    for (int i = 0, n = steps(seconds); i < n; ++i) {
      each();
      engine.runFrame(kStep);
    }
  }
  void simulate(float seconds) {
    simulate(seconds, [] {});
  }

  ComponentRegistry registry;
  Engine engine{registry};
};

// The speed of a body along its own forward axis.
inline float forwardSpeed(const RigidBody& b) {
  return glm::dot(b.velocity(), b.node().forward());
}

}  // namespace furrow
