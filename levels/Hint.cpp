#include "levels/Hint.h"

#include <vector>

#include "levels/ControlNames.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

void Hint::awake() {
  text_ = node().getComponent<Text>();
  if (text_) written_ = shown_ = text_->text;
}

void Hint::onEnable() {
  std::vector<Hint*> hints;
  for (Node* root : scene().roots()) root->getComponentsInChildren(hints);
  for (Hint* other : hints)
    if (other != this && other->node().activeInHierarchy()) other->node().setActive(false);
  name();
}

void Hint::frameStep() {
  name();
}

void Hint::name() {
  if (!text_) return;
  // A text written since (a lesson's next step) is the new one to name.
  if (text_->text != shown_) {
    written_ = text_->text;
    namedOnce_ = false;
  }
  if (written_.find('{') == std::string::npos) return;
  const InputDevice device = scene().input().deviceInUse();
  if (namedOnce_ && device == named_) return;
  text_->text = shown_ = nameControls(written_, device);
  named_ = device;
  namedOnce_ = true;
}

}  // namespace furrow
