#include "levels/ControlNames.h"

#include <array>
#include <string_view>

namespace furrow {

namespace {

struct ControlName {
  std::string_view token;                // as written in a text, without its braces
  std::array<std::string_view, 3> name;  // keyboard, touch, gamepad
};

// The keyboard's keys (docs/controls.md), the touch controls' labels and the gamepad's mapping.
// The gamepad has no buttons for the loader's and the implements' key pairs (docs/controls.md),
// so those name the keys a keyboard beside it would press.
constexpr ControlName kControls[] = {
    {"engine", {"press E", "tap ENGINE", "press A"}},
    {"gas", {"hold W", "hold GAS", "hold RT"}},
    {"brake", {"hold Left Shift", "hold BRAKE", "hold LT"}},
    {"steer", {"hold A or D", "use the steering", "move the left stick"}},
    {"reverse", {"hold S", "hold REVERSE", "pull the left stick back"}},
    {"pickup", {"press F", "tap TOOL", "press Y"}},
    {"look",
     {"drag with the mouse (its wheel zooms)", "drag a finger on free screen (pinch to zoom)",
      "move the right stick"}},
    {"switch", {"press Tab", "tap TRACTOR", "press Back"}},
    {"armup", {"hold Z + U", "hold ARM UP", "hold Z + U"}},
    {"armdown", {"hold Z + J", "hold ARM DOWN", "hold Z + J"}},
    {"tip", {"hold T + K", "hold TIP UP", "hold T + K"}},
    {"boomdown", {"hold 4 + K", "pick BOOM with < > and hold -", "hold 4 + K"}},
    {"stickdown", {"hold 5 + K", "pick STICK and hold -", "hold 5 + K"}},
    {"pawsout", {"hold R + I, then Q + I", "pick each PAW and hold +", "hold R + I, then Q + I"}},
    {"legsdown", {"hold T + I, then Y + I", "pick each LEG and hold +", "hold T + I, then Y + I"}},
    {"pawsin", {"R + K, Q + K", "each PAW: hold -", "R + K, Q + K"}},
    {"legsup", {"T + K, Y + K", "each LEG: hold -", "T + K, Y + K"}},
};

const ControlName* find(std::string_view token) {
  for (const ControlName& c : kControls)
    if (c.token == token) return &c;
  return nullptr;
}

}  // namespace

std::string nameControls(const std::string& text, InputDevice device) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i), close = text.find('}', open);
    if (open == std::string::npos || close == std::string::npos) break;
    out.append(text, i, open - i);
    const std::string_view token(text.data() + open + 1, close - open - 1);
    if (const ControlName* found = find(token))
      out += found->name[static_cast<size_t>(device)];
    else
      out.append(text, open, close - open + 1);
    i = close + 1;
  }
  out.append(text, i, std::string::npos);
  return out;
}

bool isControlName(std::string_view token) {
  return find(token) != nullptr;
}

void NamedText::update(std::string& text, InputDevice device) {
  if (text != shown) {
    written = text;
    namedOnce = false;
  }
  if (written.find('{') == std::string::npos) return;
  if (namedOnce && device == named) return;
  text = shown = nameControls(written, device);
  named = device;
  namedOnce = true;
}

}  // namespace furrow
