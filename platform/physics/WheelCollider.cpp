/*
 * Ties the wheel to the physics world while enabled, and turns the solver's state into readings
 * for game code and the state dump.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"

namespace furrow {

WheelCollider::~WheelCollider() {
  if (world_) world_->detach(*this);
}

void WheelCollider::onEnable() {
  world_ = &scene().system<PhysicsWorld>();
  world_->attach(*this);
}

void WheelCollider::onDisable() {
  if (world_) world_->detach(*this);
  world_ = nullptr;
  // Cleared before report() so the dump shows no contact; the spin is kept, so rpm holds its last
  // value.
  state_.grounded = false;
  report();
}

float WheelCollider::rpm() const {
  return state_.spin * 60.0f / (2 * kPi);
}

void WheelCollider::report() {
  shownRpm_ = rpm();
  shownGrounded_ = state_.grounded;
  shownContact_ = state_.grounded ? state_.hit.point : Vec3(0);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  if (!state_.grounded) return false;
  hit = state_.hit;
  return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  const Node& n = node();
  position = n.transformPoint(center) - n.up() * suspensionTravel();
  // Applied right to left: spin about the axle, then steer, then the node, so spinning never tilts
  // the steering axis.
  rotation =
      n.rotation() * angleAxis(steerAngle, kUp) * angleAxis(state_.spinAngle * kRadToDeg, kRight);
}

}  // namespace furrow
