#pragma once
// Text: a line or a few lines of text on a canvas (the countdown's "Time:59").

#include <string>

#include "platform/math/Math.h"
#include "platform/ui/UiElement.h"

namespace furrow {

// The names say where the text lines up inside the element's rectangle.
enum class HorizontalAlign : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
enum class VerticalAlign : int { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

class Text : public UiElement {
 public:
  static constexpr const char* kTypeName = "Text";

  std::string text;        // what it shows; '\n' breaks lines
  std::string font;        // a file of assets/fonts/ without ".ttf"; empty: DejaVu Sans
  float fontSize = 24;     // line height, canvas units
  Vec4 color{0, 0, 0, 1};  // RGBA 0..1
  HorizontalAlign horizontalAlign = HorizontalAlign::kAlignCenter;  // 0 left, 1 centre, 2 right
  VerticalAlign verticalAlign = VerticalAlign::kAlignMiddle;        // 0 top, 1 middle, 2 bottom
  // A backing that hugs the laid-out lines (inside the rectangle), so a hint reads over a busy
  // sky and an empty text shows no box; RGBA 0..1, alpha 0: none.
  Vec4 plate{0, 0, 0, 0};

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("color", color);
    v("horizontalAlign", horizontalAlign);
    v("verticalAlign", verticalAlign);
    v("plate", plate);
    placementFields(v);
  }
};

}  // namespace furrow
