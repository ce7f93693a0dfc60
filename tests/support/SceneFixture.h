#pragma once
// The shared test harness: a real headless engine with an empty scene, run by whole frames of a
// fixed frame time, and input the test writes ahead (TestInput, played through the platform's
// scripted input). `simulate(seconds)` is behaviour over time: "drive 2 s, z increased".
// A fixture for one area derives from it and registers the components its scenes load.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/support/TestInput.h"

namespace furrow::test {

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(float frameTime = 0.02f, EngineConfig config = {})
      : engine(registry, std::move(config)), frameSeconds(frameTime) {
    engine.input().setBackend(&input);
  }

  Scene& scene() { return engine.scene(); }
  Node& node(const std::string& name, Node* parent = nullptr) {
    return scene().createNode(name, parent);
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameSeconds);
  }
  int framesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds / frameSeconds));
  }
  void simulate(float seconds) { run(framesIn(seconds)); }
  // Runs `seconds` of frames; `each` runs before every frame.
  template <class F>
  void simulate(float seconds, F each) {
    for (int i = 0, n = framesIn(seconds); i < n; ++i) {
      each();
      engine.runFrame(frameSeconds);
    }
  }

  ComponentRegistry registry;
  Engine engine;
  TestInput input;
  float frameSeconds;  // game time of one frame, seconds
};

// Rotations compared by the angle between them, so Euler read-back wrapping plays no part
// (acos near 1 costs a few hundredths of a degree).
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected) {
  const float off = angleBetween(actual, expected);
  if (off < 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << off << " degrees";
}

inline ::testing::AssertionResult near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  if (glm::length(a - b) < tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace furrow::test
