#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElement.h"

namespace furrow {

namespace {

// The last button in drawing order (depth-first, parents first) under `point`, in `node`'s tree.
Button* topButtonIn(const Node& node, Vec2 point) {
  if (!node.activeInHierarchy()) return nullptr;
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Button* b = topButtonIn(**it, point)) return b;
  Button* button = node.getComponent<Button>();
  if (!button || !button->enabled()) return nullptr;
  const UiElement* element = node.getComponent<UiElement>();
  return element && element->hit(point) ? button : nullptr;
}

void setPointerPoint(Button& button, Vec2 pixel) {
  const UiElement* element = button.node().getComponent<UiElement>();
  const Canvas* canvas = element ? element->canvas() : nullptr;
  if (canvas) button.setPointerPoint(canvas->fit().toCanvas(pixel));
}

bool contains(const Node& node, const Button* button) {
  for (const auto& c : node.components())
    if (c.get() == button) return true;
  for (const Node* child : node.children())
    if (contains(*child, button)) return true;
  return false;
}

}  // namespace

Button* PointerRouter::buttonAt(Vec2 pixel) const {
  std::vector<Canvas*> canvases;
  canvasesInDrawOrder(*world_, canvases);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    if (!canvas.node().activeInHierarchy()) continue;
    const Vec2 point = canvas.fit().toCanvas(pixel);
    if (Button* b = topButtonIn(canvas.node(), point)) return b;
  }
  return nullptr;
}

bool PointerRouter::pointerDown(int64_t pointer, Vec2 pixel) {
  pointerUp(pointer);  // a pointer holds one button; a lost up event must not leave one stuck
  Button* button = buttonAt(pixel);
  if (!button) return false;
  // A second finger on a held button holds it too, without pressing it twice.
  const bool held =
      std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.button == button; });
  held_.push_back({pointer, button});
  setPointerPoint(*button, pixel);
  if (!held) button->press();
  return true;
}

void PointerRouter::pointerUp(int64_t pointer) {
  auto it =
      std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.pointer == pointer; });
  if (it == held_.end()) return;
  Button* button = it->button;
  held_.erase(it);
  // Another finger may still hold the same button; it stays pressed until the last lets go.
  const bool heldElsewhere =
      std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.button == button; });
  if (!heldElsewhere && stillLive(button)) button->release();
}

void PointerRouter::pointerMove(int64_t pointer, Vec2 pixel) {
  for (const Held& h : held_)
    if (h.pointer == pointer && stillLive(h.button)) setPointerPoint(*h.button, pixel);
}

bool PointerRouter::holds(int64_t pointer) const {
  return std::any_of(held_.begin(), held_.end(),
                     [&](const Held& h) { return h.pointer == pointer; });
}

void PointerRouter::releaseAll() {
  while (!held_.empty()) pointerUp(held_.back().pointer);
}

bool PointerRouter::stillLive(const Button* button) const {
  // Compared by address only, never followed: the button may have been destroyed.
  for (const Canvas* canvas : world_->canvases.items())
    if (contains(canvas->node(), button)) return true;
  return false;
}

}  // namespace furrow
