#pragma once
// WheelCollider: one wheel of the nearest RigidBody above it. It is a ray, not a shape: the
// suspension runs from `center` (the top of its travel) down the node's -y, the wheel turns
// about the node's x axis and rolls along its z axis turned by steerAngle. Game code writes
// motorTorque, brakeTorque and steerAngle every physics step; the physics step reads them and
// reports spin, contact and slips (see VehicleSolver for the model).

#include "platform/math/Math.h"
#include "platform/physics/FrictionCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class PhysicsWorld;
struct PhysObject;

// What a grounded wheel touches.
struct WheelHit {
  Vec3 point{0, 0, 0};     // world contact point on the ground
  Vec3 normal{0, 1, 0};    // ground normal there
  float force = 0;         // N, suspension load last step
  float forwardSlip = 0;   // (ground speed - tread speed) / speed along the rolling direction
  float sidewaysSlip = 0;  // radians: atan(side speed / (forward speed + 1 m/s)), right positive
  Collider* collider = nullptr;  // the ground collider (valid until the next step)
};

// Solver state of one wheel, kept between steps.
struct WheelState {
  PhysObject* owner = nullptr;       // the body's world object
  float spin = 0;                    // rad/s about the axle; positive rolls forward
  float spinAngle = 0;               // rad, accumulated (for the wheel's pose)
  float extension = 0;               // m, suspension travel below `center`
  float stillTime = 0;               // s nearly still without throttle (sticky tyre)
  float normalImpulse = 0;           // warm start, N·s
  float sideImpulse = 0;             // warm start, N·s
  float forwardImpulse = 0;          // warm start, N·s along the tread
  const void* lastGround = nullptr;  // object the warm starts belong to
  bool grounded = false;
  WheelHit hit;
};

class WheelCollider : public Component {
 public:
  static constexpr const char* kTypeName = "WheelCollider";

  Vec3 center{0, 0, 0};             // m, node-local top of the suspension travel
  float radius = 0.5f;              // m
  float suspensionDistance = 0.3f;  // m of travel below `center`
  float spring = 90000.0f;          // N/m
  float damper = 7500.0f;           // N·s/m
  float targetPosition = 0.5f;      // 0..1: unloaded rest point, 0 = fully extended, 1 = at center
  FrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  FrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float mass = 40.0f;               // kg of the wheel (its spin inertia is mass * radius² / 2)
  float wheelDampingRate = 0.25f;   // N·m·s: spin lost to the axle
  float forceAppPointDistance = 0;  // m above the contact where the tyre forces push the body

  // Written by game code every physics step.
  float motorTorque = 0;  // N·m, positive drives forward
  float brakeTorque = 0;  // N·m, not negative
  float steerAngle = 0;   // degrees about the node's up; positive turns right

  template <class V>
  void fields(V& v) {
    v("center", center);
    v("radius", radius);
    v("suspensionDistance", suspensionDistance);
    v("spring", spring);
    v("damper", damper);
    v("targetPosition", targetPosition);
    v("forwardFriction", forwardFriction);
    v("sidewaysFriction", sidewaysFriction);
    v("mass", mass);
    v("wheelDampingRate", wheelDampingRate);
    v("forceAppPointDistance", forceAppPointDistance);
    v("motorTorque", motorTorque, kState);
    v("brakeTorque", brakeTorque, kState);
    v("steerAngle", steerAngle, kState);
    v("rpm", shownRpm_, kState);
    v("isGrounded", shownGrounded_, kState);
    v("contactPoint", shownContact_, kState);
  }

  ~WheelCollider() override;
  void onEnable() override;
  void onDisable() override;

  // Revolutions per minute; positive rolls forward.
  float rpm() const;
  bool isGrounded() const { return state_.grounded; }
  // m of suspension travel below `center` as of the last step: fully out while in the air.
  float suspensionTravel() const { return state_.grounded ? state_.extension : suspensionDistance; }
  // The last step's contact; false (and `hit` untouched) while in the air.
  bool getGroundHit(WheelHit& hit) const;
  // Where the wheel's centre is and how it is turned (steer and spin), in world space.
  void getWorldPose(Vec3& position, Quat& rotation) const;

  WheelState& solverState() { return state_; }
  // Copies the last step's outcome into the dumped fields.
  void report();

 private:
  PhysicsWorld* world_ = nullptr;
  WheelState state_;
  // For the state dump, as of the last physics step: rpm, ground contact and the world point
  // where the tyre touches the ground ([0, 0, 0] while in the air).
  float shownRpm_ = 0;
  bool shownGrounded_ = false;
  Vec3 shownContact_{0, 0, 0};
};

}  // namespace furrow
