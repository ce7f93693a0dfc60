/*
 * Keeps one hint showing by switching off the others in the scene as it is enabled, and renames
 * the controls in its text every frame for the device in use.
 */
#include "levels/Hint.h"

#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

void Hint::awake() {
  text_ = node().getComponent<Text>();
  if (text_) named_.written = named_.shown = text_->text;
}

void Hint::onEnable() {
  std::vector<Hint*> hints;
  for (Node* root : scene().roots()) root->getComponentsInChildren(hints);
  for (Hint* other : hints)
    if (other != this && other->node().activeInHierarchy()) other->node().setActive(false);
  // Named at once, without waiting for the first frame step.
  name();
}

void Hint::frameStep() {
  name();
}

void Hint::name() {
  if (text_) named_.update(text_->text, scene().input().deviceInUse());
}

}  // namespace furrow
