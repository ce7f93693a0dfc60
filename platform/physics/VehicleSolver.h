#pragma once
// Internal: our own vehicle model, run in Bullet's pre-tick once per step. It replaces Bullet's
// gravity and damping with the game's (v <- (v + (F/m + g) dt) * max(0, 1 - drag dt)) for every
// awake dynamic body, then solves every wheel (suspension, tread, side grip) and every hitch pin
// as bounded velocity rows on the bodies, warm started from the last step and iterated island by
// island (the bodies that push only each other: a rig) until they settle, so that a braked train
// holds as one. Bullet's own solver then handles the shapes' contacts and the hitches' angle
// limits (only those near a limit), and the rows get a last say after it (afterContacts) so that
// what the contacts did (a load on a machine) cannot walk a held wheel.

#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQueries.h"

class btRigidBody;

namespace furrow {

struct PhysObject;
class FrameProfile;
struct HitchJoint;

// Three floats side by side: the rows keep their vectors so, a quarter smaller than btVector3,
// and work them out in the same order (x, y, z), so that the results do not change.
struct Packed3 {
  float x = 0, y = 0, z = 0;
};

// How a unit impulse along one axis at one point of a body changes its spin, and what to dot
// its angular velocity with to read its speed there along the axis. Made once per step (a
// body's inertia does not change within one), so that an iteration is a few dot products; the
// change of its linear velocity is the axis times the body's linearStep.
struct BodyAxis {
  Packed3 angular;   // point (from the centre of mass) x axis
  Packed3 dAngular;  // rad/s of angular velocity per N·s
};

// A body's velocities while the rows are solved. Bullet spreads them over a body of several
// hundred bytes; copied side by side here, an iteration over a rig touches a few cache lines.
struct SolverBody {
  btVector3 linear{0, 0, 0};      // m/s
  btVector3 angular{0, 0, 0};     // rad/s
  btVector3 linearStep{0, 0, 0};  // m/s per N·s along each world axis: linear factor / mass
  btRigidBody* rigid = nullptr;   // where they come from and go back to (null in slot 0)
  int parent = 0;                 // while islands are found: union-find parent slot
};

class VehicleSolver {
 public:
  void preTick(PhysicsWorld::Impl& world, float dt);
  // After Bullet's contact solve in the same step: more iterations of the same rows.
  void afterContacts();

 private:
  enum class Tread : uint8_t { Rolling, Locked, Held };
  // What the passes read of a wheel, in some two hundred bytes (three cache lines): the contact
  // frame and how the body answers along it. A wheel on a moving body (a trailer's bed) keeps how
  // that body answers in groundAxes_.
  struct WheelRows {
    WheelCollider* wheel;
    int bodySlot, groundSlot;       // in bodies_; the ground's is 0 when it is static
    int groundAxes;                 // index into groundAxes_, or -1 on static ground
    Packed3 normal, forward, side;  // the three axes, unit, world
    BodyAxis alongNormal, alongForward, alongSide;  // on the body
    float kNormal, kForward, kSide;
    float gamma, springBias, stopBias;
    float muForward, muSide, invSpinInertia, radius, holdLimit;
    float lambdaNormal, lambdaStop, lambdaForward, lambdaSide;
    // rad/s: the wheel's spin while the rows run, kept here rather than in the wheel component
    // (a cache miss a pass); finishWheel hands it back.
    float spin;
    Tread tread;
    bool bottomed;
    bool driven;  // motor torque on the wheel this step
  };
  // How the moving ground under a wheel answers along the wheel's three axes.
  struct GroundAxes {
    BodyAxis alongNormal, alongForward, alongSide;
  };
  struct PinRows {
    HitchJoint* joint;
    int towedSlot, towingSlot;         // in bodies_
    float error[3];                    // m, towed pin less towing pin, world x, y and z
    BodyAxis onTowed[3], onTowing[3];  // along world x, y and z
    float k[3];
  };
  // Where a wheel's suspension ray runs (what it may hit is near_: the objects near all the
  // rays of its machine, found by one broadphase query for them all).
  struct WheelRay {
    btVector3 top, up;  // world: the top of the travel, and the wheel's up
    float length;       // m down from the top: travel and radius
  };
  // The rows of bodies that only push each other (a rig: tractor, trailer and what they stand
  // on that moves): ranges of wheelOrder_ and pinOrder_.
  struct Island {
    size_t wheelBegin, wheelEnd, pinBegin, pinEnd;
  };

  void integrateBodies(PhysicsWorld::Impl& world, float dt);
  void switchAngleLimits(PhysicsWorld::Impl& world, float dt);
  static const PhysObject* solvedOwner(WheelCollider& wheel);
  void findWheelRays(PhysicsWorld::Impl& world, size_t begin, size_t end, const PhysObject* owner);
  bool prepareWheel(WheelCollider& wheel, const WheelRay& ray, float dt, WheelRows& rows);
  float solveWheel(WheelRows& r, float dt);  // returns how much its impulses changed, N·s
  void finishWheel(WheelRows& r, float dt);
  void preparePin(HitchJoint& joint, PinRows& rows);
  float solvePin(PinRows& r, float dt);  // the same
  int slotOf(btRigidBody* body);
  int islandRoot(int slot);
  void groupIntoIslands();
  void solveIslands(int maxIterations);
  void copyVelocitiesIn();
  void copyVelocitiesOut();

  std::vector<WheelRows> wheels_;
  std::vector<GroundAxes> groundAxes_;  // for the wheels on moving ground
  std::vector<PinRows> pins_;
  std::vector<SolverBody> bodies_;  // slot 0 stands for static ground and is never used
  std::vector<Island> islands_;
  std::vector<WheelRay> rays_;            // the wheels of the machine being prepared, in order
  std::vector<btCollisionObject*> near_;  // what that machine's wheel rays may hit
  std::vector<uint32_t> wheelOrder_;      // indices into wheels_, island by island
  std::vector<uint32_t> pinOrder_;        // indices into pins_, island by island
  std::vector<int> islandOfSlot_;         // slot -> index into islands_ while they are made
  float dt_ = 0;                          // s, the step being solved
  FrameProfile* profile_ = nullptr;       // the engine's, while profiling
  RaySkip wheelRaySkip_;                  // reused by every wheel's ray so a step allocates nothing
};

}  // namespace furrow
