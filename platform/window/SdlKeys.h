#pragma once
// The game's key for an SDL scancode (the key's place on the keyboard, so WASD stay WASD on any
// layout); Key::None for keys the game has no name for.

#include <SDL_scancode.h>

#include "platform/input/Key.h"

namespace furrow {

Key keyFromScancode(SDL_Scancode code);

}  // namespace furrow
