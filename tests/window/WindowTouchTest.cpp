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

// A slow frame reads several fingers' events at once: each acts in the order it happened, so no
// press is lost behind another finger's lift, a tap within one frame still presses and lets go,
// and an id the browser hands out again after a lift is a new finger.
TEST_F(WindowTouchTest, SeveralFingersEventsInOneFrameEachAct) {
  const Vec2 onHorn = pixelOf(*horn, {0.85f, 0.5f});
  const Vec2 onLights = pixelOf(*lights);
  finger(SDL_FINGERDOWN, 1, onHorn);
  poll();

  finger(SDL_FINGERDOWN, 2, onLights);  // a second thumb lands as the first lifts
  finger(SDL_FINGERUP, 1, onHorn);
  poll();
  EXPECT_FALSE(horn->pressed());
  EXPECT_TRUE(lights->pressed());

  finger(SDL_FINGERUP, 2, onLights);  // every finger up, one back down with a used id
  finger(SDL_FINGERDOWN, 2, onHorn);
  poll();
  EXPECT_FALSE(lights->pressed());
  EXPECT_TRUE(horn->pressed());

  finger(SDL_FINGERUP, 2, onHorn);
  finger(SDL_FINGERDOWN, 3, onHorn);  // a tap begun and ended between two frames
  finger(SDL_FINGERUP, 3, onHorn);
  poll();
  EXPECT_FALSE(horn->pressed());
  EXPECT_EQ(recorder->calls,
            (Calls{"HornOn", "Lights", "HornOff", "HornOn", "HornOff", "HornOn", "HornOff"}));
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

namespace {

class WindowGestureTest : public WindowTouchTest {};

TEST_F(WindowGestureTest, AFreeFingerTurnsTheViewAButtonFingerNeverDoesAndAPinchZooms) {
  const Vec2 free(480, 200);  // nothing there
  finger(SDL_FINGERDOWN, 1, free);
  poll();
  finger(SDL_FINGERMOTION, 1, free + Vec2(30, 10));
  InputEvents dragged = poll();
  EXPECT_NEAR(dragged.pointerDelta.x, 30, 1);
  EXPECT_NEAR(dragged.pointerDelta.y, -10, 1);  // the axes grow upward

  // A second finger on the horn holds it and moves without turning anything.
  const Vec2 onHorn = pixelOf(*horn, {0.85f, 0.5f});
  finger(SDL_FINGERDOWN, 2, onHorn);
  poll();
  ASSERT_TRUE(horn->pressed());
  finger(SDL_FINGERMOTION, 2, onHorn + Vec2(-200, -150));
  InputEvents slid = poll();
  EXPECT_EQ(slid.pointerDelta, Vec2(0, 0));
  EXPECT_TRUE(horn->pressed());
  finger(SDL_FINGERUP, 2, onHorn);
  poll();

  // Two free fingers spreading apart zoom in, one step per 40 pixels of spread.
  finger(SDL_FINGERDOWN, 3, free + Vec2(100, 0));
  poll();
  finger(SDL_FINGERMOTION, 3, free + Vec2(190, 0));
  InputEvents pinched = poll();
  EXPECT_EQ(pinched.scroll, 2);
  EXPECT_EQ(pinched.pointerDelta, Vec2(0, 0)) << "a pinch does not turn the view";
}

TEST_F(WindowGestureTest, TheMouseTurnsTheViewOnlyWhileDraggingOffTheButtons) {
  auto motion = [&](int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y, e.motion.xrel = dx, e.motion.yrel = dy;
    push(e);
  };
  auto button = [&](Uint32 type, Uint8 b, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = b, e.button.x = x, e.button.y = y;
    push(e);
  };
  motion(400, 300, 25, 5);
  EXPECT_EQ(poll().pointerDelta, Vec2(0, 0)) << "moving toward a button is no drag";
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 300);
  motion(420, 300, 20, 0);
  EXPECT_NEAR(poll().pointerDelta.x, 20, 1);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 420, 300);
  poll();
  const Vec2 onHorn = pixelOf(*horn, {0.85f, 0.5f});
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, static_cast<int>(onHorn.x),
         static_cast<int>(onHorn.y));
  motion(static_cast<int>(onHorn.x) - 50, static_cast<int>(onHorn.y), -50, 0);
  InputEvents held = poll();
  EXPECT_TRUE(horn->pressed());
  EXPECT_EQ(held.pointerDelta, Vec2(0, 0));
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300);
  motion(400, 310, 0, 10);
  EXPECT_NEAR(poll().pointerDelta.y, -10, 1) << "the right button drags the free camera";
}

// SDL's virtual joystick stands in for a real pad: its stick and buttons arrive as the game's
// axes and keys, and the input layer learns that a gamepad is in use until a finger touches.
TEST_F(WindowGestureTest, AVirtualGamepadDrivesAndHidesTouchUntilAFingerComesBack) {
  // The test's window never has the focus; SDL would drop the pad's moves for an unfocused app.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_TRUE(stick) << SDL_GetError();
  Input game;
  auto frame = [&] {
    InputEvents e = poll();
    game.apply(e);
    return e;
  };
  for (int i = 0; i < 5; ++i) {  // the pad arrives
    SDL_Delay(5);
    frame();
  }
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickUpdate();
  InputEvents moved = frame();
  EXPECT_EQ(moved.axes.size(), 2u) << "the stick and the trigger";
  EXPECT_FLOAT_EQ(game.getAxis(Axis::Horizontal), 1);
  EXPECT_FLOAT_EQ(game.getAxis(Axis::Vertical), 1);
  EXPECT_TRUE(game.getKey(Key::E)) << "A is the engine key";
  EXPECT_TRUE(game.gamepadInUse());

  finger(SDL_FINGERDOWN, 7, Vec2(480, 200));
  frame();
  EXPECT_FALSE(game.gamepadInUse()) << "a touch brings the on-screen controls back";
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
}

}  // namespace
