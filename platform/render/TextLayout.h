#pragma once
// How a text lies in its rectangle: lines break at '\n' and at the last space that keeps a line
// within the width, and a text that still does not fit (a word wider than its button, more lines
// than the rectangle is high) is set smaller, down to a floor. The renderer draws with these and
// the tests measure with them, so what is checked is what is drawn.

#include <string>

#include "platform/math/Math.h"

namespace furrow {

class FontAtlas;

// The game's own face, bold so labels read at phone size, then the fallbacks any Debian machine
// with fonts-dejavu-core has: the first that loads is the default font.
inline constexpr const char* kDefaultFonts[] = {
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// The smallest text a player is asked to read: 12 dp, 24 canvas units on the 1280 x 720 canvas.
inline constexpr float kMinTextSize = 24;

// Where the display line starting at `i` ends: at the next '\n', or at the last space that keeps
// the line within `maxWidth` (0: no limit; a word longer than the whole width stays on its own
// line). `next` is where the following line starts. Nothing is allocated: texts are laid out
// each frame.
size_t lineEnd(const std::string& text, size_t i, const FontAtlas& font, float size, float maxWidth,
               size_t& next);

// The widest line and the block's height (lines times `size`) of `text` set at `size`, broken
// within `maxWidth`.
Vec2 measureText(const std::string& text, const FontAtlas& font, float size, float maxWidth);

// The size `text` is drawn at in a rectangle of `box`: `wanted` if it fits there, else the
// largest size that fits, but never under `floor` (where even that does not fit, `floor`).
float fitTextSize(const std::string& text, const FontAtlas& font, Vec2 box, float wanted,
                  float floor);

// The floor of `fitTextSize` for a text the author set at `fontSize`: the minimum readable size,
// or the author's own where that is already smaller (a dial's unit).
inline float textSizeFloor(float fontSize) {
  return fontSize < kMinTextSize ? fontSize : kMinTextSize;
}

}  // namespace furrow
