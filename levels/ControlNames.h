#pragma once
// The words a text uses for a control, by the device the player drives with. A text names a
// control in braces ({engine}, {gas}, {brake}, {steer}, {reverse}, {pickup}, {look}, {switch},
// {armup}, {armdown}, {tip}, {boomdown}, {stickdown}, {pawsout}, {legsdown}, {pawsin},
// {legsup}); each becomes what to do on that device ("press E", "tap ENGINE", "press A").
// Anything else in braces is left as written.

#include <string>

#include "platform/input/Input.h"

namespace furrow {

std::string nameControls(const std::string& text, InputDevice device);

// Whether `token` (without its braces) is a control `nameControls` knows.
bool isControlName(std::string_view token);

// Keeps one on-screen text naming the controls of the device in use. It remembers what was
// written (with its tokens) and what it last put on the text, so a text written since (a
// lesson's next step) is taken as the new one.
struct NamedText {
  std::string written;                        // the text with the controls' tokens
  std::string shown;                          // what was last put on the text
  InputDevice named = InputDevice::Keyboard;  // the device the text names now
  bool namedOnce = false;                     // the text was named at all

  // Names the controls in `text` (the Text's string) for `device`, if anything changed.
  void update(std::string& text, InputDevice device);
};

}  // namespace furrow
