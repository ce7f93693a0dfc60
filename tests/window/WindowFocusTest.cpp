// The game's window going to the background: the game pauses and falls silent, and when the
// window comes back it goes on at the speed and with the sound it had. Focus goes in as SDL's
// own window events, as the desktop sends them.

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/WindowedSession.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

class WindowFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionOptions options;
    options.width = 320;
    options.height = 180;
    std::string error;
    ASSERT_TRUE(session.open(error)) << error;
    // What the display says about the new window (its own focus) comes first.
    for (int i = 0; i < 5; ++i) {
      SDL_Delay(10);
      session.frame(false);
    }
  }
  void focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    session.frame(false);
  }
  AudioSystem& audio() { return engine.service<AudioSystem>(); }

  ComponentRegistry registry;
  Engine engine{registry, EngineConfig{FURROW_SOURCE_DIR "/assets", 1, false}};
  WindowedSession session{engine, {}};
};

TEST_F(WindowFocusTest, LosingFocusPausesAndMutesAndComingBackResumesBoth) {
  engine.time().setTimeScale(0.5f);  // slowed down by the game, say
  focus(false);
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_TRUE(audio().muted());

  focus(false);  // said twice: still one pause to lift
  focus(true);
  EXPECT_EQ(engine.time().timeScale(), 0.5f);
  EXPECT_FALSE(audio().muted());
}

TEST_F(WindowFocusTest, AMuteThatWasThereBeforeStaysWhenFocusReturns) {
  audio().setMuted(true);
  focus(false);
  focus(true);
  EXPECT_TRUE(audio().muted()) << "the window lifted a mute it did not set";
}

}  // namespace
