/*
 * Lets game code read and set a body's motion whether or not it has a Bullet body yet. Without
 * one, velocities live in the pending fields; with one, Bullet's own values are read. Forces and
 * torques only add up here until VehicleSolver::integrateBodies applies and clears them during the
 * step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldObjects.h"
#include "platform/scene/Node.h"

namespace furrow {

namespace {
btRigidBody* rigidOf(PhysObject* o) {
  return o ? o->rigid() : nullptr;
}
}  // namespace

RigidBody::~RigidBody() {
  if (world_) {
    world_->forget(*this);
    world_->detach(*this, false);
  }
}

void RigidBody::onEnable() {
  scene().system<PhysicsWorld>().attach(*this);
}

void RigidBody::onDisable() {
  if (world_) world_->detach(*this, true);
}

Vec3 RigidBody::velocity() const {
  btRigidBody* b = rigidOf(object_);
  return b ? toVec(b->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(Vec3 v) {
  pendingVelocity_ = v;
  velocityGiven_ = true;
  if (btRigidBody* b = rigidOf(object_)) {
    b->setLinearVelocity(toBt(v));
    b->activate();
  }
}

Vec3 RigidBody::angularVelocity() const {
  btRigidBody* b = rigidOf(object_);
  return b ? toVec(b->getAngularVelocity()) : pendingAngular_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
  pendingAngular_ = w;
  // One flag covers both velocities, so setting only the spin also marks the pending linear
  // velocity as given.
  velocityGiven_ = true;
  if (btRigidBody* b = rigidOf(object_)) {
    b->setAngularVelocity(toBt(w));
    b->activate();
  }
}

void RigidBody::addForce(Vec3 force) {
  force_ += force;
  // The solver skips sleeping bodies, so without this the force would stay in force_ unapplied.
  wakeUp();
}

void RigidBody::addTorque(Vec3 torque) {
  torque_ += torque;
  wakeUp();
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint) {
  force_ += force;
  // The lever arm starts at the centre of mass: 10 N along y applied 2 m along x adds 20 N·m about
  // z.
  torque_ += glm::cross(worldPoint - worldCenterOfMass(), force);
  wakeUp();
}

void RigidBody::addImpulse(Vec3 impulse) {
  if (btRigidBody* b = rigidOf(object_)) {
    b->applyCentralImpulse(toBt(impulse));
    b->activate();
  } else if (!isKinematic && mass > 0) {
    // 6 N·s on 2 kg adds 3 m/s; the mass test above prevents a division by zero.
    pendingVelocity_ += impulse / mass;
    velocityGiven_ = true;
  }
}

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vec3 RigidBody::worldCenterOfMass() const {
  if (btRigidBody* b = rigidOf(object_)) return toVec(b->getCenterOfMassPosition());
  return node().position() + node().rotation() * centerOfMass;
}

bool RigidBody::isSleeping() const {
  btRigidBody* b = rigidOf(object_);
  return b && !b->isActive();
}

void RigidBody::wakeUp() {
  if (btRigidBody* b = rigidOf(object_)) b->activate();
}

}  // namespace furrow
