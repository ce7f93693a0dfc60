#pragma once
// The shared scene fixture at a fixed frame time of 0.1 s with the sound, rendering, on-screen
// and view components registered. `input` holds keys for the following frames (presses and
// releases are sent as the change from the frame before) and moves the pointer or scrolls in
// the next frame only.

#include "platform/audio/AudioRegistration.h"
#include "platform/math/Math.h"
#include "platform/render/RenderRegistration.h"
#include "platform/ui/UiRegistration.h"
#include "tests/support/SceneFixture.h"
#include "view/ViewRegistration.h"

namespace furrow::test {

class ViewTest : public SceneFixture {
 protected:
  static constexpr float kDt = 0.1f;

  ViewTest()
      : SceneFixture(kDt, EngineConfig{std::string(FURROW_SOURCE_DIR) + "/assets", 1, true}) {
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerViewComponents(registry);
  }
};

}  // namespace furrow::test
