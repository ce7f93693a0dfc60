#pragma once
// An axis-aligned rectangle: the bottom-left corner and the size. On-screen elements use it in
// canvas units (y up); sprites use it in texels of their texture.

#include "platform/math/Math.h"

namespace furrow {

struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside, so two touching buttons both take a touch on their shared edge;
  // the touch layer picks the top one.
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

}  // namespace furrow
