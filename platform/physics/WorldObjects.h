#pragma once
// Internal to the physics library: the Bullet world and the records that tie Bullet objects to
// components. Every Bullet collision object's user pointer is its PhysObject.

#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQueries.h"
#include "platform/physics/SortedDispatcher.h"
#include "platform/physics/VehicleSolver.h"

namespace furrow {

class Collider;
class FrameProfile;
class Hitch;
class RigidBody;
class WheelCollider;

struct HitchJoint;

struct alignas(64) PhysObject {
  enum Kind : uint8_t { Static, Kinematic, Dynamic };
  // What every step's transform sync reads comes first, in one cache line.
  std::unique_ptr<btCollisionObject> object;
  RigidBody* body = nullptr;     // the body this object is, for bodies
  Node* node = nullptr;          // the node it follows
  uint64_t nodeVersion = ~0ull;  // node version the object was last placed from
  // The body settings now in force; a component change shows as a difference.
  float appliedMass = 0;
  Vec3 appliedCom{0, 0, 0};
  Vec3 appliedAngularFactor{1, 1, 1};
  Kind kind = Static;
  bool appliedKinematic = false;
  bool trigger = false;
  int layer = 0;
  uint64_t id = 0;                    // creation order
  RigidBody* owner = nullptr;         // the body it belongs to (== body for bodies)
  PhysObject* ownerObject = nullptr;  // that body's object
  PhysObject* carrier = nullptr;      // bodies: the nearest body above this one's node
  std::vector<Collider*> colliders;   // compound child index -> collider; one for single shapes
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::vector<float> heights;  // heightfield samples Bullet reads in place
  btTransform shapeOffset = btTransform::getIdentity();  // single shapes: node pose -> object
  std::vector<HitchJoint*> hitchJoints;                  // the couplings this body takes part in

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  // The collider behind a contact or ray hit with child `index`.
  Collider* colliderAt(int index) const;
};

inline PhysObject* physObjectOf(const btCollisionObject* o) {
  return o ? static_cast<PhysObject*>(o->getUserPointer()) : nullptr;
}

// Decides which pairs of objects Bullet looks at: something must be dynamic, or a trigger must
// meet something that moves; same-machine parts and masked layers never pair.
struct PairFilter : btOverlapFilterCallback {
  const uint32_t* layerMatrix = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct HitchJoint {
  Hitch* hitch = nullptr;
  PhysObject* tractor = nullptr;  // Bullet's body A
  PhysObject* trailer = nullptr;  // Bullet's body B
  btVector3 pinInTractor;         // the pin in each centre-of-mass frame
  btVector3 pinInTrailer;
  btVector3 impulse{0, 0, 0};  // last step's pin impulse, for warm starting
  // rad: Bullet's angle limits about the x, y and z axes (its own, normalised values).
  btVector3 angleLow{0, 0, 0}, angleHigh{0, 0, 0};
  bool limitsSolved = true;  // whether Bullet's solver takes the angle limits (as last set)
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

// Bullet's world with our wheel and pin rows solved once more after its contacts: a load lying
// on a parked machine pushes the hull in Bullet's solver, after the wheels held it, and the
// machine crept away under it a little every step.
class VehicleWorld : public btDiscreteDynamicsWorld {
 public:
  VehicleWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
               btConstraintSolver* solver, btCollisionConfiguration* config,
               VehicleSolver& vehicles)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), vehicles_(vehicles) {}

 protected:
  void solveConstraints(btContactSolverInfo& info) override {
    btDiscreteDynamicsWorld::solveConstraints(info);
    vehicles_.afterContacts();
  }

 private:
  VehicleSolver& vehicles_;
};

// Bullet's pools of contact manifolds and collision algorithms, kept smaller than its default
// 4,096 each: a pool is written through when made (3 ms and 4 MiB for the default, most of the
// physics part of a start), and a world that outgrows one takes the rest from the heap.
btDefaultCollisionConstructionInfo collisionPools();

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  PhysicsWorld& self;
  btDefaultCollisionConfiguration config{collisionPools()};
  SortedDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  VehicleSolver vehicles;
  VehicleWorld world{&dispatcher, &broadphase, &solver, &config, vehicles};
  PairFilter filter;
  uint32_t layerMatrix[32];

  std::vector<std::unique_ptr<PhysObject>> objects;  // creation order
  std::vector<Collider*> colliders;                  // attached, in attach order
  std::vector<RigidBody*> bodies;
  std::vector<WheelCollider*> wheels;
  std::vector<Hitch*> hitches;
  std::vector<HitchJoint*> hitchJoint;  // index-matched to hitches: its coupling, or null
  // Index-matched to hitches: switched on and active as the hitch last told (1), or not (0).
  std::vector<uint8_t> hitchTakesPart;
  std::vector<std::unique_ptr<HitchJoint>> joints;
  ContactTracker contacts;
  RaySkip raySkip;                   // the game's ray casts' filter, kept between casts
  std::vector<ContactEvent> events;  // the last step's, kept so a step allocates nothing
  // The components told of a contact, one list for each depth of delivery (a receiver that
  // switches a collider off is told of its ends within the delivery that called it): kept so
  // that telling allocates nothing.
  std::array<std::vector<Component*>, 4> receiverLists;
  size_t deliveryDepth = 0;         // deliveries under way
  FrameProfile* profile = nullptr;  // the engine's, while profiling
  uint64_t nextId = 1;
  float dt = 0.02f;
  bool aabbsStale = false;

  bool needsSync = true;  // something joined or left: rebuild placement before the next use
  uint64_t syncs = 0;     // placements rebuilt so far
  // The scene's hierarchy changes and `syncs` when the coupled hitches last found their bodies:
  // while both hold, a coupling's trailer is still the body its hitch belongs to.
  uint64_t hitchBodiesHierarchy = ~uint64_t{0}, hitchBodiesSyncs = ~uint64_t{0};

  // Objects.
  PhysObject& newObject(PhysObject::Kind kind);
  void destroyObject(PhysObject* o);
  void addToWorld(PhysObject& o);
  void removeFromWorld(PhysObject& o);
  // Bodies.
  void createBody(RigidBody& rb);
  void rebuildBodyShape(PhysObject& o);
  void updateMass(PhysObject& o);
  void applyBodySettings(PhysObject& o);
  void placeBodyFromNode(PhysObject& o);
  void pushKinematic(PhysObject& o);
  void releaseBody(RigidBody& rb);
  PhysObject* carrierOf(const PhysObject& o) const;
  void refreshCarriers();
  void startWithCarrier(PhysObject& o);
  // Colliders.
  RigidBody* nearestBody(const Node& n) const;
  RigidBody* ownerOf(const Collider& c) const;
  void placeColliders();
  void unplace(Collider& c);
  void placeSingle(Collider& c, RigidBody* owner);
  void placeSingleFromNode(PhysObject& o);
  // Wheels and hitches.
  void refreshWheelOwners();
  void syncHitches();
  void dropJointsOf(const PhysObject* o);
  void dropJoint(HitchJoint* joint);
  void createJoint(Hitch& h, PhysObject& trailer, PhysObject& tractor);
  const HitchJoint* jointOf(const Hitch& h) const;
  // Steps.
  void sync();
  void pushFromNodes();
  void writeToNodes();
  void deliver(const std::vector<ContactEvent>& found);
  void updateAabbsIfStale();
};

}  // namespace furrow
