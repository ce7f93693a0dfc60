#pragma once
// Key codes, named as scene files and input scripts name them ("LeftShift", "Keypad8", "O",
// "Alpha1", "UpArrow", ...). "None" is the code of an unset binding and is never held.

#include <cstdint>
#include <optional>
#include <string_view>

namespace furrow {

// One row per family of keys reads better than one key per line.
// clang-format off
enum class Key : uint16_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod, KeypadEnter,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Tab, Space, Return, Escape, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Comma, Period, Minus, Equals, Slash, Semicolon, Quote, LeftBracket, RightBracket, Backslash,
  BackQuote,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

std::string_view keyName(Key key);
// The key of a name, or nothing for an unknown name. Names are matched exactly.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace furrow
