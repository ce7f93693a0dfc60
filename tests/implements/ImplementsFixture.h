#pragma once
// The shared scene fixture at a fixed frame time of 0.1 s with the physics and implement
// components registered; `keys` holds keys for the following frames (presses and releases are
// sent as the change from the frame before).

#include <utility>
#include <vector>

#include "implements/ImplementsRegistration.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsRegistration.h"
#include "tests/support/SceneFixture.h"

namespace furrow::test {

class ImplementsTest : public SceneFixture {
 protected:
  static constexpr float kDt = 0.1f;

  ImplementsTest() : SceneFixture(kDt) {
    registerPhysicsComponents(registry);
    registerImplementsComponents(registry);
  }

  // Holds `held` for `frames` frames.
  void holdFor(std::vector<Key> held, int frames) {
    keys.hold(std::move(held));
    run(frames);
  }

  TestInput& keys = input;
};

}  // namespace furrow::test
