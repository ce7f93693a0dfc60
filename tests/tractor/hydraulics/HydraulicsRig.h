#pragma once
// A real engine and scene run at a fixed frame time, with keys held through an input backend
// and a probe component whose steps the test fills in, the way a machine's steps would call
// its hydraulics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

namespace furrow::test {

// Holds exactly the keys the test names for the next frame: presses and releases are sent as
// the difference from the frame before.
class HeldKeys : public InputBackend {
 public:
  void hold(std::vector<Key> keys) { next_ = std::move(keys); }
  void poll(uint64_t, InputEvents& out) override {
    for (Key k : held_)
      if (!contains(next_, k)) out.keys.push_back({k, false});
    for (Key k : next_)
      if (!contains(held_, k)) out.keys.push_back({k, true});
    held_ = next_;
  }

 private:
  static bool contains(const std::vector<Key>& v, Key k) {
    for (Key x : v)
      if (x == k) return true;
    return false;
  }
  std::vector<Key> held_, next_;
};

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
  HeldKeys keys;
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
