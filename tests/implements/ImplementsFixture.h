#pragma once
// A real headless engine at a fixed frame time of 0.1 s, with the keys the test holds for the
// following frames (presses and releases are sent as the change from the frame before).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "implements/ImplementsRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/scene/Registry.h"
#include "tests/support/HeldKeys.h"

namespace furrow::test {

class ImplementsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.1f;

  ImplementsTest() {
    registerPhysicsComponents(registry);
    registerImplementsComponents(registry);
    engine = std::make_unique<Engine>(registry);
    engine->input().setBackend(&keys);
  }

  Scene& scene() { return engine->scene(); }
  Node& node(const std::string& name, Node* parent = nullptr) {
    return scene().createNode(name, parent);
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->runFrame(kDt);
  }
  // Holds `held` for `frames` frames.
  void holdFor(std::vector<Key> held, int frames) {
    keys.hold(std::move(held));
    run(frames);
  }

  ComponentRegistry registry;
  HeldKeys keys;
  std::unique_ptr<Engine> engine;
};

// Rotations compared by the angle between them, so Euler read-back wrapping plays no part
// (acos near 1 costs a few hundredths of a degree).
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected) {
  const float off = angleBetween(actual, expected);
  if (off < 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << off << " degrees";
}

}  // namespace furrow::test
