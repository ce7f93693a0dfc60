#include "platform/physics/Hitch.h"

#include "platform/physics/PhysicsWorld.h"

namespace furrow {

Hitch::~Hitch() {
  if (world_) world_->remove(*this);
}

// The world checks each step whether the coupling should hold (switched on, connected, both
// bodies present), so it knows the hitch from its creation on.
void Hitch::awake() {
  if (world_) return;
  world_ = &scene().system<PhysicsWorld>();
  world_->add(*this);
}

void Hitch::onEnable() {
  awake();
  world_->setTakingPart(*this, true);
}

void Hitch::onDisable() {
  if (world_) world_->setTakingPart(*this, false);
}

bool Hitch::isCoupled() const {
  return world_ && world_->isCoupled(*this);
}

float Hitch::pinSeparation() const {
  return world_ ? world_->pinSeparation(*this) : -1.0f;
}

}  // namespace furrow
