#include "levels/ForkCarry.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow {

void ForkCarry::start() {
  body_ = node().getComponent<RigidBody>();
  restY_ = node().position().y;
  if (forks) lastForksY_ = forks->position().y - restY_;
}

// The forks' root, in the pallet's frame, is inside the footprint and between the two heights.
bool ForkCarry::forksUnder(float below, float above) const {
  const Vec3 local = node().inverseTransformPoint(forks->position());
  return std::abs(local.x) <= halfSize.x && std::abs(local.z) <= halfSize.z && local.y >= below &&
         local.y <= above;
}

void ForkCarry::pickUp() {
  carried = true;
  offset_ = forks->inverseTransformPoint(node().position());
  turn_ = glm::inverse(forks->rotation()) * node().rotation();
  if (body_) {
    body_->setVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
    body_->isKinematic = true;
  }
}

void ForkCarry::follow() {
  Vec3 at = forks->transformPoint(offset_);
  if (at.y > restY_) {
    node().setPosition(at);
    node().setRotation(forks->rotation() * turn_);
    return;
  }
  // Down on the ground again: set it down level and let it go.
  at.y = restY_;
  node().setPosition(at);
  carried = false;
  if (body_) body_->isKinematic = false;
}

void ForkCarry::frameStep() {
  if (!forks) return;
  if (carried) {
    follow();
    return;
  }
  const float forksY = forks->position().y - node().position().y;
  if (forksY >= pickHeight && lastForksY_ < pickHeight && forksUnder(-1.0f, deckHeight)) pickUp();
  lastForksY_ = forksY;
}

}  // namespace furrow
