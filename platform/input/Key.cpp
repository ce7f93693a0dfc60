/*
 * Maps key codes to their names and back through one table in which a key's numeric value is its
 * position. The table must therefore follow the order of the enumeration: a name out of place
 * would shift both directions alike.
 */
#include "platform/input/Key.h"

#include <array>

namespace furrow {

namespace {
// The names in the rows of the enumeration.
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7",
    "Keypad8", "Keypad9",
    "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod", "KeypadEnter",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Tab", "Space", "Return", "Escape", "Backspace", "Delete", "Insert", "Home", "End", "PageUp",
    "PageDown",
    "Comma", "Period", "Minus", "Equals", "Slash", "Semicolon", "Quote", "LeftBracket",
    "RightBracket", "Backslash", "BackQuote",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on
}  // namespace

std::string_view keyName(Key key) {
  auto i = static_cast<size_t>(key);
  // Key::Count, or a number cast from past the table, reads as "None" instead of running off the
  // end.
  return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::optional<Key> keyFromName(std::string_view name) {
  // "None" is found at position 0 and comes back as Key::None, not as nullopt, so readKey tests
  // for it separately.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace furrow
