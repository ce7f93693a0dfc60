#pragma once
// RigidBody: makes its node a physical object. The body's colliders are the colliders on its
// node and on child nodes down to the next RigidBody; its wheels are the WheelColliders below it.
// A dynamic body moves its node after every physics step; a kinematic body follows its node;
// game code that moves the node of a dynamic body teleports it. Settings (mass, centre of mass,
// kinematic switch, rotation lock) take effect at the next physics step. A body handed to
// physics (made dynamic, or joining the world) starts with the velocity that its carrier (the
// body it is hitched to, else the nearest body above its node) has at its centre of mass, or at
// rest without one, unless game code gave it a velocity first. A kinematic body never touches
// its carrier: it rides as part of it.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class PhysicsWorld;
struct PhysObject;

class RigidBody : public Component {
 public:
  static constexpr const char* kTypeName = "RigidBody";

  float mass = 1.0f;             // kg
  Vec3 centerOfMass{0, 0, 0};    // m, from the node's origin along the node's axes (not scaled)
  float drag = 0.0f;             // 1/s: per step v <- v * max(0, 1 - drag * dt)
  float angularDrag = 0.05f;     // 1/s: the same for the angular velocity
  bool isKinematic = false;      // true: follows its node, pushes others, feels nothing
  bool freezeRotationX = false;  // lock rotation about the world x axis
  bool freezeRotationY = false;  // ... about the world y axis
  bool freezeRotationZ = false;  // ... about the world z axis
  bool neverSleep = false;  // player vehicles: never put to sleep (bodies with wheels never do)

  template <class V>
  void fields(V& v) {
    v("mass", mass);
    v("centerOfMass", centerOfMass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("isKinematic", isKinematic);
    v("freezeRotationX", freezeRotationX);
    v("freezeRotationY", freezeRotationY);
    v("freezeRotationZ", freezeRotationZ);
    v("neverSleep", neverSleep);
    v("velocity", shownVelocity_, kState);
    v("angularVelocity", shownAngular_, kState);
  }

  ~RigidBody() override;
  void onEnable() override;
  void onDisable() override;

  // World velocities (m/s, rad/s). Setting one wakes the body.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // The world velocity (m/s) of the point of the body now at `worldPoint`.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  // Forces (N, N·m) act during the next physics step only; an impulse (N·s) acts at once.
  void addForce(Vec3 force);
  void addTorque(Vec3 torque);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint);
  void addImpulse(Vec3 impulse);
  void freezeRotation(bool on) { freezeRotationX = freezeRotationY = freezeRotationZ = on; }
  // The centre of mass in world space.
  Vec3 worldCenterOfMass() const;
  bool isSleeping() const;
  void wakeUp();
  // True while the body takes part in a physics world.
  bool inWorld() const { return object_ != nullptr; }
  // Copies the velocities into the dumped fields.
  void report() {
    shownVelocity_ = velocity();
    shownAngular_ = angularVelocity();
  }

 private:
  friend class PhysicsWorld;
  friend class VehicleSolver;
  // What each step reads and writes first, beside the settings above; the rest after.
  PhysicsWorld* world_ = nullptr;
  PhysObject* object_ = nullptr;
  Vec3 force_{0, 0, 0};  // accumulated for the next step
  Vec3 torque_{0, 0, 0};
  // For the state dump: the velocities (m/s, rad/s) at the end of the last physics step.
  Vec3 shownVelocity_{0, 0, 0};
  Vec3 shownAngular_{0, 0, 0};
  Vec3 pendingVelocity_{0, 0, 0};  // velocities set before the body joined a world
  Vec3 pendingAngular_{0, 0, 0};
  bool velocityGiven_ = false;  // game code set the pending velocities: they win over the carrier's
};

}  // namespace furrow
