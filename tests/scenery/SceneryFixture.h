#pragma once
// A real engine with an empty scene and an input backend the test fills frame by frame.

#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

namespace furrow::testing {

// Hands the engine whatever the test queued, once, on the next frame.
class QueuedInput : public InputBackend {
 public:
  InputEvents next;
  void poll(uint64_t, InputEvents& out) override {
    out = next;
    next.clear();
  }
  void key(Key k, bool down) { next.keys.push_back({k, down}); }
  void mouseButton(int b, bool down) { next.mouseButtons.push_back({b, down}); }
  void axis(Axis a, std::optional<float> v) { next.axes.push_back({a, v}); }
};

class SceneryTest : public ::testing::Test {
 protected:
  explicit SceneryTest(uint64_t seed = 1) : engine(registry, EngineConfig{"assets", seed, true}) {
    engine.input().setBackend(&input);
  }

  Scene& scene() { return engine.scene(); }
  void run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine.runFrame(dt);
  }

  ComponentRegistry registry;
  Engine engine;
  QueuedInput input;
};

}  // namespace furrow::testing
