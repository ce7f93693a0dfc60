#pragma once
// The shared scene fixture for the scenery: the shipped assets, a chosen random seed, frames of
// whatever length a test runs, and input queued for the next frame.

#include "tests/support/SceneFixture.h"

namespace furrow::testing {

class SceneryTest : public test::SceneFixture {
 protected:
  explicit SceneryTest(uint64_t seed = 1)
      : SceneFixture(0.02f, EngineConfig{"assets", seed, true}) {}

  using SceneFixture::run;
  void run(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameTime);
  }
};

}  // namespace furrow::testing
