#pragma once
// Image: a sprite (or a plain coloured rectangle) on a canvas: dashboard lamps, needles,
// buttons' faces, the cross-promotion icon.

#include "platform/math/Math.h"
#include "platform/ui/UiElement.h"

namespace furrow {

class Sprite;

class Image : public UiElement {
 public:
  static constexpr const char* kTypeName = "Image";

  Sprite* sprite = nullptr;  // none: a plain rectangle of `color`
  Vec4 color{1, 1, 1, 1};    // RGBA 0..1; tints the sprite

  template <class V>
  void fields(V& v) {
    v("sprite", sprite, kOptional);
    v("color", color);
    placementFields(v);
  }
};

}  // namespace furrow
