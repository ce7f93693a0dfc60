/*
 * Flips the listed elements when the left-handed choice differs from mirrored_. A flip undoes
 * itself, so mirrored_ has to change with each one.
 */
#include "controls/Handed.h"

#include "controls/PlayerSettings.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/UiElement.h"

namespace furrow {

void mirrorElement(Node& node) {
  for (const auto& c : node.components())
    if (auto* e = dynamic_cast<UiElement*>(c.get())) {
      // An anchor at 0.2 goes to 0.8 and an offset of 30 to -30.
      e->anchor.x = 1 - e->anchor.x;
      e->pivot.x = 1 - e->pivot.x;
      e->anchoredPosition.x = -e->anchoredPosition.x;
    }
}

void mirrorElements(Node& node) {
  for (Node* child : node.children()) {
    bool placed = false;
    for (const auto& c : child->components())
      placed = placed || dynamic_cast<UiElement*>(c.get()) != nullptr;
    // Descent stops at a placed child: what hangs from it follows already.
    if (placed)
      mirrorElement(*child);
    else
      mirrorElements(*child);
  }
}

void Handed::start() {
  frameStep();
}

void Handed::frameStep() {
  // The settings live as long as the engine; looked up once, not among the services each frame.
  if (!settings_) settings_ = &engine().service<PlayerSettings>();
  if (settings_->leftHanded() == mirrored_) return;
  mirrored_ = !mirrored_;
  for (Node* n : nodes)
    if (n) mirrorElement(*n);
}

}  // namespace furrow
