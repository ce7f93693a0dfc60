#pragma once
// A real headless engine running at a fixed frame time, with input the test sets frame by frame:
// the keys held (presses and releases are sent as the change from the frame before) and the
// pointer's motion and scroll of the next frame only.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/AudioRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/math/Math.h"
#include "platform/render/RenderRegistration.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiRegistration.h"
#include "tests/support/HeldKeys.h"
#include "view/ViewRegistration.h"

namespace furrow::test {

using TestInput = HeldKeys;

class ViewTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.1f;

  ViewTest() {
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerViewComponents(registry);
    engine = std::make_unique<Engine>(
        registry, EngineConfig{std::string(FURROW_SOURCE_DIR) + "/assets", 1, true});
    engine->input().setBackend(&input);
  }

  Scene& scene() { return engine->scene(); }
  Node& node(const std::string& name, Node* parent = nullptr) {
    return scene().createNode(name, parent);
  }
  void run(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->runFrame(kDt);
  }

  ComponentRegistry registry;
  TestInput input;
  std::unique_ptr<Engine> engine;
};

// Rotations compared by the angle between them, so Euler read-back wrapping plays no part.
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected) {
  const float off = angleBetween(actual, expected);
  if (off < 0.1f)  // acos near 1 costs a few hundredths of a degree
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << off << " degrees";
}

inline ::testing::AssertionResult near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  if (glm::length(a - b) < tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace furrow::test
