#pragma once
// A real engine and scene run at a fixed frame time, with keys held through the scripted input
// and a probe component whose steps the test fills in, the way a machine's steps would call
// its hydraulics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/support/TestInput.h"

namespace furrow::test {

struct Probe : Component {
  std::function<void()> onStart, onFrame, onLate;
  void start() override {
    if (onStart) onStart();
  }
  void frameStep() override {
    if (onFrame) onFrame();
  }
  void lateStep() override {
    if (onLate) onLate();
  }
};

class HydraulicsRig : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.1f;  // seconds of game time per frame

  HydraulicsRig() { engine.input().setBackend(&keys); }

  // One frame with exactly `held` held.
  void frame(std::vector<Key> held = {}) {
    keys.hold(std::move(held));
    engine.runFrame(kDt);
  }
  Node& node(const char* name, Vec3 euler = Vec3(0)) {
    Node& n = engine.scene().createNode(name);
    n.setLocalEulerAngles(euler);
    return n;
  }
  Input& input() { return engine.input(); }

  ComponentRegistry registry;
  Engine engine{registry};
  TestInput keys;
  Probe& probe = engine.scene().createNode("Machine").addComponent<Probe>();
};

// Rotations compared component by component, either sign (angleBetween's acos cannot resolve
// the small differences a float round trip through Euler angles leaves).
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected, float tol = 1e-4f) {
  const float d = std::min(glm::length(actual - expected), glm::length(actual + expected));
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << d << " (quaternion distance)";
}

}  // namespace furrow::test
