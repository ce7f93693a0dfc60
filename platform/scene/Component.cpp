/*
 * Passes changes of the enabled flag on to the scene and reaches scene and engine through the
 * owning node, so scene() and engine() need a component already on one.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

Component::~Component() = default;

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (node_) node_->scene().componentStateChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

Scene& Component::scene() const {
  return node_->scene();
}

Engine& Component::engine() const {
  return node_->scene().engine();
}

}  // namespace furrow
