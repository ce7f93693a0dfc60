// A real SDL window (under Xvfb, or SDL's offscreen driver) with SDL's own event queue: touches,
// keys and focus go in as SDL events and come out as the engine's input and button presses.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/window/SdlInput.h"
#include "platform/window/Window.h"

using namespace furrow;
using Calls = std::vector<std::string>;

namespace {

class WindowTouchTest : public ::testing::Test, public test::UiFixture {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = 960;  // not the reference shape: the canvas grows taller than 720
    options.height = 640;
    std::string error;
    ASSERT_TRUE(window.open(options, error)) << error;
    int w = 0, h = 0;
    window.size(w, h);
    setWindow(static_cast<float>(w), static_cast<float>(h));
    // What the display says about the new window (focus, the pointer entering) comes first.
    for (int i = 0; i < 5; ++i) {
      SDL_Delay(10);
      poll();
    }
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void finger(Uint32 type, SDL_FingerID id, Vec2 pixel) {
    int w = 0, h = 0;
    window.size(w, h);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = pixel.x / static_cast<float>(w);
    e.tfinger.y = pixel.y / static_cast<float>(h);
    push(e);
  }
  InputEvents poll() {
    InputEvents out;
    input.poll(1, out);
    return out;
  }

  Window window;
  PointerRouter router{world()};
  SdlInput input{window, router};
};

TEST_F(WindowTouchTest, AFingerOnAButtonRunsItsOperationsAndActsAsThePointer) {
  const Vec2 at = pixelOf(*horn, {0.85f, 0.5f});
  finger(SDL_FINGERDOWN, 11, at);
  InputEvents down = poll();
  EXPECT_TRUE(horn->pressed());
  EXPECT_EQ(recorder->calls, (Calls{"HornOn"}));
  ASSERT_TRUE(down.pointer.has_value());
  EXPECT_NEAR(down.pointer->x, at.x, 1);
  ASSERT_EQ(down.mouseButtons.size(), 1u);
  EXPECT_TRUE(down.mouseButtons[0].down);

  finger(SDL_FINGERUP, 11, at + Vec2(-300, -200));  // slid off before letting go
  poll();
  EXPECT_FALSE(horn->pressed());
  EXPECT_EQ(recorder->calls, (Calls{"HornOn", "HornOff"}));
}

TEST_F(WindowTouchTest, KeysComeByTheirPlaceAndLosingFocusLetsGoOfEverything) {
  std::vector<bool> focus;
  input.onFocusChanged([&](bool f) { focus.push_back(f); });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  push(key);
  key.key.keysym.scancode = SDL_SCANCODE_KP_8;
  push(key);
  key.key.keysym.scancode = SDL_SCANCODE_UP;
  key.key.repeat = 1;  // auto-repeat is not a new press
  push(key);
  InputEvents held = poll();
  ASSERT_EQ(held.keys.size(), 2u);
  EXPECT_EQ(held.keys[0].key, Key::LeftShift);
  EXPECT_EQ(held.keys[1].key, Key::Keypad8);
  finger(SDL_FINGERDOWN, 3, pixelOf(*horn, {0.85f, 0.5f}));
  poll();
  ASSERT_TRUE(horn->pressed());

  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  InputEvents out;
  input.handle(lost, out);
  EXPECT_EQ(focus, std::vector<bool>{false});
  EXPECT_FALSE(horn->pressed());
  int keyUps = 0;
  for (const auto& k : out.keys) keyUps += !k.down;
  EXPECT_EQ(keyUps, 2);
  lost.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  input.handle(lost, out);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

}  // namespace
