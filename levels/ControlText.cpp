/*
 * The Text is looked up once in awake; each naming hands its current text and the device to
 * named_.
 */
#include "levels/ControlText.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

void ControlText::awake() {
  text_ = node().getComponent<Text>();
  if (text_) named_.written = named_.shown = text_->text;
}

void ControlText::name() {
  if (text_) named_.update(text_->text, scene().input().deviceInUse());
}

}  // namespace furrow
