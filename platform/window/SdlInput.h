#pragma once
// SdlInput: the desktop's input backend. Each poll empties SDL's event queue and reports:
//   keyboard  keys by their place (scancode), so W/A/S/D and the arrows drive the axes
//   mouse     buttons (0 left, 1 right, 2 middle), position, wheel; a left click on an on-screen
//             button also presses it; motion turns the view only while a button is held and
//             the press was not on an on-screen button (PointerGestures)
//   touch     each finger presses the button under it, or on free screen turns the view (one
//             finger) or zooms (a pinch of two); the first finger is also the pointer and mouse
//             button 0, so one-finger menus work as with a mouse
//   gamepad   (SDL game controllers) as GamepadMapping says; buttons: keys (bindButton)
//   sensor    the accelerometer, where the device has one (tilt steering)
// and window events: closing asks the game to quit; losing focus releases everything held and
// tells onFocusChanged, which pauses and mutes the game; regaining it tells again.
//
// With a script (replays and tests), the script's events are reported instead of the player's,
// while SDL's queue is still emptied so the window stays alive.

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>

#include "platform/input/GamepadMapping.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerGestures.h"
#include "platform/ui/PointerRouter.h"

namespace furrow {

class Window;

class SdlInput : public InputBackend {
 public:
  SdlInput(Window& window, PointerRouter& router);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void poll(uint64_t frame, InputEvents& out) override;

  // Reports `script`'s events in place of the player's; null gives the player back.
  void setScript(InputBackend* script) { script_ = script; }
  // Called with false when the window loses focus and true when it gets it back.
  void onFocusChanged(std::function<void(bool)> f) { focusChanged_ = std::move(f); }
  bool quitRequested() const { return quit_; }
  // The key a gamepad button stands for (SDL_CONTROLLER_BUTTON_*); Key::None unbinds it.
  void bindButton(SDL_GameControllerButton button, Key key);

  // One SDL event, as poll() handles it; tests feed synthetic events through here.
  void handle(const SDL_Event& e, InputEvents& out);

 private:
  void handleWindow(const SDL_WindowEvent& e, InputEvents& out);
  void handleTouch(const SDL_TouchFingerEvent& e, InputEvents& out);
  void handleMouseButton(const SDL_MouseButtonEvent& e, InputEvents& out);
  void pollGamepad(InputEvents& out);
  void pollSensor(InputEvents& out);
  void releaseEverything(InputEvents& out);
  Vec2 fingerPixel(float x, float y) const;

  Window& window_;
  InputBackend* script_ = nullptr;
  std::function<void(bool)> focusChanged_;
  bool quit_ = false;
  PointerGestures gestures_;
  SDL_GameController* pad_ = nullptr;
  GamepadMapping padMapping_;
  SDL_Sensor* accelerometer_ = nullptr;
  std::array<bool, kKeyCount> keysHeld_{};
  std::array<bool, kMouseButtonCount> mouseHeld_{};
  std::optional<SDL_FingerID> firstFinger_;
  InputEvents discarded_;  // the player's events while a script plays
};

}  // namespace furrow
