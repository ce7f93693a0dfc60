/*
 * Breaks text into display lines without storing them: lineEnd finds one line at a time,
 * measureText walks the text from `next` to `next`, and fitTextSize measures at trial sizes, since
 * each size can wrap differently.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/FontAtlas.h"

namespace furrow {

size_t lineEnd(const std::string& text, size_t i, const FontAtlas& font, float size, float maxWidth,
               size_t& next) {
  const float k = size / FontAtlas::kBakedSize;
  float width = 0;
  size_t lastSpace = std::string::npos;
  size_t j = i;
  while (j < text.size() && text[j] != '\n') {
    const size_t at = j;
    const float advance = font.glyph(nextCodePoint(text, j)).advance * k;
    // Noted before the width test, so a space that itself overflows ends the line. With advances
    // of 10 and a width of 50, "ab cd ef" breaks at index 5 and `next` is 6.
    if (text[at] == ' ') lastSpace = at;
    if (maxWidth > 0 && width + advance > maxWidth && lastSpace != std::string::npos) {
      next = lastSpace + 1;
      return lastSpace;
    }
    width += advance;
  }
  // At the end of the text this is size + 1, which stops callers that loop while i <= text.size();
  // a trailing '\n' still yields one empty line.
  next = j + 1;
  return j;
}

Vec2 measureText(const std::string& text, const FontAtlas& font, float size, float maxWidth) {
  const float k = size / FontAtlas::kBakedSize;
  float widest = 0;
  int lines = 0;
  for (size_t i = 0, next = 0; i <= text.size(); i = next, ++lines) {
    const size_t end = lineEnd(text, i, font, size, maxWidth, next);
    float width = 0;
    for (size_t j = i; j < end;) width += font.glyph(nextCodePoint(text, j)).advance * k;
    widest = std::max(widest, width);
  }
  return {widest, static_cast<float>(lines) * size};
}

float fitTextSize(const std::string& text, const FontAtlas& font, Vec2 box, float wanted,
                  float floor) {
  const auto fits = [&](float size) {
    const Vec2 m = measureText(text, font, size, box.x);
    return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
  };
  if (wanted <= floor || fits(wanted)) return wanted;
  if (!fits(floor)) return floor;
  // Wrapping makes the fit step, not smooth, in the size: halve the interval a few times.
  float low = floor, high = wanted;
  // `low` fits at every step; eight halvings narrow 24..60 to about 0.14.
  for (int step = 0; step < 8; ++step) {
    const float middle = 0.5f * (low + high);
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace furrow
