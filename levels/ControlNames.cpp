/*
 * Scans a text once from left to right, copying plain stretches and swapping each known token for
 * the device's wording from a fixed table.
 */
#include "levels/ControlNames.h"

#include <array>
#include <string_view>

namespace furrow {

namespace {

struct ControlName {
  std::string_view token;                // as written in a text, without its braces
  // InputDevice's value indexes this array directly, so the order of both must agree.
  std::array<std::string_view, 3> name;  // keyboard, touch, gamepad
};

// The keyboard's keys (docs/controls.md), the touch controls' labels and the gamepad's mapping.
constexpr ControlName kControls[] = {
    {"engine", {"press E", "tap ENGINE", "press A"}},
    {"gas", {"hold W", "hold GAS", "hold RT"}},
    {"brake", {"hold Left Shift", "hold BRAKE", "hold LT"}},
    {"steer", {"A / D", "LEFT / RIGHT", "left stick"}},
    {"reverse", {"hold S", "hold REVERSE", "left stick down"}},
    {"pickup", {"F", "TOOL", "Y"}},
    {"look",
     {"move the mouse (the wheel zooms)", "drag on the screen (pinch to zoom)",
      "move the right stick"}},
};

}  // namespace

std::string nameControls(const std::string& text, InputDevice device) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Without a '{', open is npos and the second search finds nothing either, which ends the loop.
    // A token runs to the first '}', so "{a {gas}" is one unknown token and stays as written.
    const size_t open = text.find('{', i), close = text.find('}', open);
    if (open == std::string::npos || close == std::string::npos) break;
    out.append(text, i, open - i);
    const std::string_view token(text.data() + open + 1, close - open - 1);
    const ControlName* found = nullptr;
    for (const ControlName& c : kControls)
      if (c.token == token) found = &c;
    if (found)
      out += found->name[static_cast<size_t>(device)];
    else
      out.append(text, open, close - open + 1);
    i = close + 1;
  }
  // Copies the rest, including a brace that is never closed.
  out.append(text, i, std::string::npos);
  return out;
}

}  // namespace furrow
