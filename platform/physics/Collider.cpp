/*
 * Passes a collider's life events on to its PhysicsWorld; with no world_, leaving and refresh() do
 * nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldObjects.h"

namespace furrow {

Collider::~Collider() {
  // Unlike onDisable(), destruction tells no receiver that contacts ended.
  if (world_) world_->detach(*this, false);
}

void Collider::onEnable() {
  scene().system<PhysicsWorld>().attach(*this);
}

void Collider::onDisable() {
  if (world_) world_->detach(*this, true);
}

RigidBody* Collider::attachedRigidBody() const {
  return placedIn_ ? placedIn_->owner : nullptr;
}

void Collider::refresh() {
  if (world_) world_->refresh(*this);
}

}  // namespace furrow
