#pragma once
// Internal: our own vehicle model, run in Bullet's pre-tick once per step. It replaces Bullet's
// gravity and damping with the game's (v <- (v + (F/m + g) dt) * max(0, 1 - drag dt)) for every
// awake dynamic body, then solves every wheel (suspension, tread, side grip) and every hitch pin
// as bounded velocity rows on the bodies, a few iterations over all of them together so that a
// braked train holds as one. Bullet's own solver then handles the shapes' contacts and the
// hitches' angle limits, and the rows get a last say after it (afterContacts) so that what the
// contacts did (a load on a machine) cannot walk a held wheel.

#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQueries.h"

class btRigidBody;

namespace furrow {

struct PhysObject;
class FrameProfile;
struct HitchJoint;

// How a unit impulse along one axis at one point of a body changes its velocities, and what to
// dot its angular velocity with to read its speed there along the axis. Made once per step (a
// body's inertia does not change within one), so that an iteration is a few dot products.
struct BodyAxis {
  btVector3 angular{0, 0, 0};   // point (from the centre of mass) x axis
  btVector3 dLinear{0, 0, 0};   // m/s of linear velocity per N·s
  btVector3 dAngular{0, 0, 0};  // rad/s of angular velocity per N·s
};

// One axis of a contact between a body and what it pushes against (a dynamic body or null).
struct ContactAxis {
  btVector3 axis{0, 0, 0};  // unit, world
  BodyAxis onA, onB;        // on the pushing body and on the other (zero when there is none)
};

class VehicleSolver {
 public:
  void preTick(PhysicsWorld::Impl& world, float dt);
  // After Bullet's contact solve in the same step: more iterations of the same rows.
  void afterContacts();

 private:
  enum class Tread { Rolling, Locked, Held };
  struct WheelRows {
    WheelCollider* wheel;
    btRigidBody* body;
    btRigidBody* ground;  // a dynamic body under the wheel, or null
    btVector3 relBody, relGround, normal, forward, side;
    ContactAxis alongNormal, alongForward, alongSide;  // the three axes, body against ground
    float kNormal, kForward, kSide;
    float gamma, springBias, stopBias;
    bool bottomed;
    bool driven;  // motor torque on the wheel this step
    float muForward, muSide, invSpinInertia, radius, holdLimit;
    Tread tread;
    float lambdaNormal, lambdaStop, lambdaForward, lambdaSide;
  };
  struct PinRows {
    HitchJoint* joint;
    btRigidBody* a;  // towing body
    btRigidBody* b;  // towed body
    btVector3 relA, relB, error;
    ContactAxis along[3];  // world x, y and z, towed body against towing body
    float k[3];
  };

  void integrateBodies(PhysicsWorld::Impl& world, float dt);
  bool prepareWheel(PhysicsWorld::Impl& world, WheelCollider& wheel, float dt, WheelRows& rows);
  void solveWheel(WheelRows& r, float dt);
  void finishWheel(WheelRows& r, float dt);
  void preparePin(HitchJoint& joint, PinRows& rows);
  void solvePin(PinRows& r, float dt);

  std::vector<WheelRows> wheels_;
  std::vector<PinRows> pins_;
  float dt_ = 0;                     // s, the step being solved
  FrameProfile* profile_ = nullptr;  // the engine's, while profiling
  RaySkip wheelRaySkip_;             // reused by every wheel's ray so a step allocates nothing
};

}  // namespace furrow
