/*
 * Turns successive snapshots of a pad into key and axis events. update compares each snapshot with
 * the buttons, axis values and brake state kept from the one before and pushes just the
 * differences, so a pad held still adds no events. disconnect goes through the same path with a
 * pad at rest, which releases whatever was held.
 */
#include "platform/input/GamepadMapping.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// The position is the PadButton value, since padButtonFromName casts the index; the order must
// follow the enum.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames = {"a",
                                                                        "b",
                                                                        "x",
                                                                        "y",
                                                                        "back",
                                                                        "guide",
                                                                        "start",
                                                                        "leftstick",
                                                                        "rightstick",
                                                                        "leftshoulder",
                                                                        "rightshoulder",
                                                                        "dpadup",
                                                                        "dpaddown",
                                                                        "dpadleft",
                                                                        "dpadright"};
constexpr std::array<std::string_view, kPadAxisCount> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Rescales the travel beyond the dead zone to start from 0, so a stick leaving it does not jump to
// 0.18. For example 0.59 gives (0.59 - 0.18) / 0.82 = 0.5, and -1 stays -1.
float outsideDeadZone(float v) {
  if (std::abs(v) < GamepadMapping::kDeadZone) return 0;
  const float travel = (std::abs(v) - GamepadMapping::kDeadZone) / (1 - GamepadMapping::kDeadZone);
  return std::clamp(travel, 0.0f, 1.0f) * (v < 0 ? -1.0f : 1.0f);
}

}  // namespace

std::optional<PadButton> padButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
  for (size_t i = 0; i < kPadAxisNames.size(); ++i)
    if (kPadAxisNames[i] == name) return static_cast<PadAxis>(i);
  return std::nullopt;
}

// Guide and LeftStick get no default key.
GamepadMapping::GamepadMapping() {
  // The hydraulics and the tractor's own keys, as docs/controls.md lists them.
  bind(PadButton::A, Key::E);
  bind(PadButton::B, Key::Q);
  bind(PadButton::X, Key::R);
  bind(PadButton::Y, Key::F);
  bind(PadButton::LeftShoulder, Key::Z);
  bind(PadButton::RightShoulder, Key::X);
  bind(PadButton::DpadUp, Key::PageUp);
  bind(PadButton::DpadDown, Key::PageDown);
  bind(PadButton::DpadLeft, Key::Alpha1);
  bind(PadButton::DpadRight, Key::Alpha2);
  bind(PadButton::Back, Key::Tab);
  bind(PadButton::RightStick, Key::RightShift);
  bind(PadButton::Start, Key::Escape);
}

void GamepadMapping::bind(PadButton button, Key key) {
  // Count is not a button and would index past the end of keys_, so it is ignored.
  if (button < PadButton::Count) keys_[static_cast<size_t>(button)] = key;
}

void GamepadMapping::update(const GamepadState& pad, InputEvents& out) {
  auto axis = [&](PadAxis a) { return outsideDeadZone(pad.axes[static_cast<size_t>(a)]); };
  const float throttle = axis(PadAxis::RightTrigger);
  const float forward = -axis(PadAxis::LeftY);
  // The stronger of stick and trigger drives, and a tie goes to the trigger. A stick pulled fully
  // back (-1) beats a trigger at 0.5, which counts as about 0.39.
  const float vertical = std::abs(forward) > throttle ? forward : throttle;
  // Zero becomes an empty value, which hands the axis back; sending 0 would hold it at 0 against
  // the keyboard.
  auto value = [](float v, float scale) {
    return v == 0 ? std::nullopt : std::optional(v * scale);
  };
  setAxis(Axis::Vertical, value(vertical, 1), out);
  setAxis(Axis::Horizontal, value(axis(PadAxis::LeftX), 1), out);
  setAxis(Axis::MouseX, value(axis(PadAxis::RightX), kLookSpeed), out);
  setAxis(Axis::MouseY, value(-axis(PadAxis::RightY), kLookSpeed), out);
  // Read raw, without the dead zone's rescaling, so the threshold is 0.4 of the trigger's real
  // travel; exactly 0.4 does not brake.
  const bool braking = pad.axes[static_cast<size_t>(PadAxis::LeftTrigger)] > kTriggerBrake;
  if (braking != braking_) {
    braking_ = braking;
    out.keys.push_back({Key::LeftShift, braking});
    out.gamepadUsed = true;
  }
  for (size_t b = 0; b < keys_.size(); ++b) {
    if (pad.buttons[b] == last_.buttons[b]) continue;
    // A press counts as use of the pad even when the button has no key; a release does not.
    if (pad.buttons[b]) out.gamepadUsed = true;
    if (keys_[b] != Key::None) out.keys.push_back({keys_[b], pad.buttons[b]});
  }
  last_ = pad;
}

void GamepadMapping::disconnect(InputEvents& out) {
  update(GamepadState{}, out);
  // Cleared after update, because letting go of a held brake sets it there, and a pad that went
  // away must not count as the device in use.
  out.gamepadUsed = false;
}

void GamepadMapping::setAxis(Axis axis, std::optional<float> value, InputEvents& out) {
  auto& last = axes_[static_cast<size_t>(axis)];
  // Comes before the early return, so a stick held steady keeps the pad marked as used on each
  // poll although no new axis event is sent.
  if (value) out.gamepadUsed = true;
  if (last == value) return;
  last = value;
  out.axes.push_back({axis, value});
}

}  // namespace furrow
