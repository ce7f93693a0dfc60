#pragma once
// The words a text uses for a control, by the device the player drives with. A text names a
// control as {engine}, {gas}, {brake}, {steer}, {reverse}, {pickup} or {look}; each becomes what to
// do on that device ("press E", "tap ENGINE", "press A"). Anything else in braces is left as
// written.

#include <string>

#include "platform/input/Input.h"

namespace furrow {

std::string nameControls(const std::string& text, InputDevice device);

}  // namespace furrow
