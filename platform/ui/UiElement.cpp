/*
 * Places an element by resolving its parent rectangle up the node tree, then tests points against
 * it.
 */
#include "platform/ui/UiElement.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"

namespace furrow {

Canvas* UiElement::canvas() const {
  return node().getComponentInParent<Canvas>();
}

Rect UiElement::parentRect() const {
  // A canvas on the element's own node comes before anything above it.
  if (Canvas* c = node().getComponent<Canvas>()) return c->rect();
  for (Node* n = node().parent(); n; n = n->parent()) {
    // Recursive: e->rect() resolves that element's own parent in turn, up to a canvas or the
    // fallback.
    if (auto* e = n->getComponent<UiElement>()) return e->rect();
    if (auto* c = n->getComponent<Canvas>()) return c->rect();
  }
  // Outside any canvas: lay out on a reference-sized one, so nothing breaks while editing.
  return Rect{{0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}};
}

float UiElement::rotation() const {
  return node().localEulerAngles().z;
}

bool UiElement::hit(Vec2 canvasPoint) const {
  Rect parent = parentRect();
  UiPlacement p = placement();
  return hitTest(p.rectIn(parent), p.pivotPointIn(parent), rotation(), canvasPoint);
}

}  // namespace furrow
