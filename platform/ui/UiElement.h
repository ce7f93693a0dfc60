#pragma once
// UiElement: what images and texts share, a rectangle on their canvas. The parent rectangle is
// that of the nearest element above the node, or the canvas; nodes between that carry no
// element only group. The node's local rotation about z turns the element about its pivot
// (gauge needles); its local position and scale play no part.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/UiLayout.h"

namespace furrow {

class Canvas;

class UiElement : public Component {
 public:
  Vec2 size{100, 100};          // canvas units
  Vec2 anchor{0.5f, 0.5f};      // point of the parent rectangle it hangs from, 0..1 per axis
  Vec2 pivot{0.5f, 0.5f};       // point of itself placed at the anchor, and turned about, 0..1
  Vec2 anchoredPosition{0, 0};  // offset of the pivot from the anchor, canvas units

  UiPlacement placement() const { return {size, anchor, pivot, anchoredPosition}; }
  // The nearest canvas at or above the node; null outside every canvas.
  Canvas* canvas() const;
  Rect parentRect() const;
  // In canvas units, before rotation.
  Rect rect() const { return placement().rectIn(parentRect()); }
  Vec2 pivotPoint() const { return placement().pivotPointIn(parentRect()); }
  // Degrees counter-clockwise, the node's local z angle.
  float rotation() const;
  // Whether a point in canvas units lies on the element as drawn (rotation included).
  bool hit(Vec2 canvasPoint) const;

 protected:
  template <class V>
  void placementFields(V& v) {
    v("size", size);
    v("anchor", anchor);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
  }
};

}  // namespace furrow
