#pragma once
// GamepadMapping: how a gamepad plays the game, whether the pad is a real one (SDL game
// controllers) or a scripted one (input scripts). Each poll the backend hands over the pad's
// state; the mapping reports what changed as the game's keys and axes:
//   left stick     Vertical / Horizontal     right trigger  throttle (Vertical forward)
//   left trigger   the brake (LeftShift)     right stick    Mouse X / Mouse Y (the camera)
//   buttons        keys (bind), e.g. A = E, the engine key of the tractor prefab
// A stick at rest gives its axes back to the keyboard and the mouse.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/input/Input.h"

namespace furrow {

// In the order SDL numbers its game-controller buttons, so the window can index by SDL's value.
enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// In the order SDL numbers its game-controller axes.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::Count);

std::optional<PadButton> padButtonFromName(std::string_view name);  // "a", "back", "dpadup"...
std::optional<PadAxis> padAxisFromName(std::string_view name);      // "leftx", "righttrigger"...

struct GamepadState {
  std::array<float, kPadAxisCount> axes{};  // sticks -1..1 (y down, as SDL), triggers 0..1
  std::array<bool, kPadButtonCount> buttons{};
};

class GamepadMapping {
 public:
  static constexpr float kDeadZone = 0.18f;     // of a stick's travel; less counts as at rest
  static constexpr float kTriggerBrake = 0.4f;  // left trigger past this holds the brake
  static constexpr float kLookSpeed = 1.5f;     // Mouse X/Y per frame at full right-stick travel

  GamepadMapping();  // binds the default buttons (docs/controls.md)
  // The key a button stands for; Key::None unbinds it.
  void bind(PadButton button, Key key);

  void update(const GamepadState& pad, InputEvents& out);
  // The pad went away: everything it held is let go, its axes go back to the keyboard.
  void disconnect(InputEvents& out);

 private:
  void setAxis(Axis axis, std::optional<float> value, InputEvents& out);

  std::array<Key, kPadButtonCount> keys_{};
  GamepadState last_;
  std::array<std::optional<float>, kAxisCount> axes_{};  // what the pad last set
  bool braking_ = false;
};

}  // namespace furrow
