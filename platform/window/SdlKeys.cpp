/*
 * Translates SDL scancodes into the game's keys in two stages. keyFromScancode first tries the
 * runs that SDL numbers consecutively (letters, digits 1 to 9, keypad 1 to 9, F1 to F12) and
 * carries the distance from the run's first code over to Key. A code outside those runs goes to
 * the switch in namedKey, which ends in Key::None. Nothing is stored between calls, so they may
 * come in any order.
 */
#include "platform/window/SdlKeys.h"

namespace furrow {

namespace {

// Right only while Key lists the run that starts at `first` in SDL's order and without gaps:
// SDL_SCANCODE_D is 3 past SDL_SCANCODE_A, so it becomes Key::A + 3. There is no range check here;
// the caller's bounds keep `by` inside the run.
Key offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(first) + by);
}

Key namedKey(SDL_Scancode code) {
  switch (code) {
    // Both zeros need a case of their own: SDL puts 0 after 9, so as an offset from Alpha1 it
    // would be 9, one past Alpha9.
    case SDL_SCANCODE_0:
      return Key::Alpha0;
    case SDL_SCANCODE_KP_0:
      return Key::Keypad0;
    case SDL_SCANCODE_KP_PLUS:
      return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS:
      return Key::KeypadMinus;
    case SDL_SCANCODE_KP_MULTIPLY:
      return Key::KeypadMultiply;
    case SDL_SCANCODE_KP_DIVIDE:
      return Key::KeypadDivide;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::KeypadPeriod;
    // Kept apart from Return, so code that accepts either Enter key must test both.
    case SDL_SCANCODE_KP_ENTER:
      return Key::KeypadEnter;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:  // the phone's back button works as Escape
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Quote;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_GRAVE:
      return Key::BackQuote;
    // F13 and above end here too, since the function-key run stops at F12.
    default:
      return Key::None;
  }
}

}  // namespace

Key keyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return offset(Key::A, code - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9 then 0, and the keypad the same way.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return offset(Key::Alpha1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
    return offset(Key::Keypad1, code - SDL_SCANCODE_KP_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return offset(Key::F1, code - SDL_SCANCODE_F1);
  return namedKey(code);
}

}  // namespace furrow
