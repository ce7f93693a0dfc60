/*
 * Simulates tractor and trailer rigs in a bare Bullet world. The constructor builds the plane and
 * the rigs; step sets each tractor's wheels from rigControls, then advances the world once. Bullet
 * keeps raw pointers to what Impl owns, so the order of building, moving and removing matters.
 */
#include "BulletFloor.h"

#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "RigPattern.h"

namespace furrow::bench {

namespace {

constexpr float kTractorMass = 1500, kTrailerMass = 800;

// Members die in reverse order, so none outlives the object it points to. Moving a Vehicle leaves
// those objects in place on the heap, and Bullet's pointers stay valid.
struct Vehicle {
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

}  // namespace

struct BulletFloor::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  std::unique_ptr<btRigidBody> ground;
  btDefaultVehicleRaycaster raycaster{&world};
  btRaycastVehicle::btVehicleTuning tuning;
  std::vector<Vehicle> tractors, trailers;
  std::vector<std::unique_ptr<btPoint2PointConstraint>> hitches;

  Vehicle makeVehicle(btVector3 at, btVector3 halfSize, float mass) {
    Vehicle v;
    v.shape = std::make_unique<btBoxShape>(halfSize);
    btVector3 inertia;
    v.shape->calculateLocalInertia(mass, inertia);
    v.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at));
    v.body = std::make_unique<btRigidBody>(mass, v.motion.get(), v.shape.get(), inertia);
    v.body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(v.body.get());
    v.vehicle = std::make_unique<btRaycastVehicle>(tuning, v.body.get(), &raycaster);
    v.vehicle->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
    world.addAction(v.vehicle.get());
    return v;
  }

  void addWheel(Vehicle& v, btVector3 at, float radius, bool front) {
    // The reference points into the vehicle's wheel array, which a later addWheel may move, so it
    // is not kept.
    btWheelInfo& w = v.vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, radius,
                                         tuning, front);
    w.m_suspensionStiffness = 30;
    w.m_wheelsDampingRelaxation = 4.4f;
    w.m_wheelsDampingCompression = 2.3f;
    w.m_frictionSlip = 1.2f;
    w.m_rollInfluence = 0.1f;
  }
};

BulletFloor::BulletFloor(int rigs) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.world.setGravity(btVector3(0, -9.81f, 0));
  m.ground = std::make_unique<btRigidBody>(0, nullptr, &m.groundShape);
  m.world.addRigidBody(m.ground.get());
  for (int i = 0; i < rigs; ++i) {
    const btVector3 at = rigPlace(i, 0.9f);
    Vehicle t = m.makeVehicle(at, btVector3(0.8f, 0.5f, 1.7f), kTractorMass);
    // Wheel indices follow these calls: step steers 0 and 1 and drives 2 and 3. Front wheels reach
    // 0.25 + 0.3 + 0.45 = 1.0 m below the centre, rear ones 0 + 0.3 + 0.7, so at 0.9 m the springs
    // start 0.1 m compressed.
    m.addWheel(t, btVector3(-0.8f, -0.25f, 1.3f), 0.45f, true);
    m.addWheel(t, btVector3(0.8f, -0.25f, 1.3f), 0.45f, true);
    m.addWheel(t, btVector3(-0.85f, 0, -1.1f), 0.7f, false);
    m.addWheel(t, btVector3(0.85f, 0, -1.1f), 0.7f, false);
    Vehicle r =
        m.makeVehicle(at + btVector3(0, 0, -4.2f), btVector3(0.9f, 0.4f, 1.5f), kTrailerMass);
    m.addWheel(r, btVector3(-0.95f, -0.2f, -0.2f), 0.45f, false);
    m.addWheel(r, btVector3(0.95f, -0.2f, -0.2f), 0.45f, false);
    // Both pivots start at the same point, as -4.2 + 2.2 = -2.0, so the hitch has no gap to pull
    // shut.
    m.hitches.push_back(std::make_unique<btPoint2PointConstraint>(
        *t.body, *r.body, btVector3(0, -0.2f, -2.0f), btVector3(0, -0.2f, 2.2f)));
    m.world.addConstraint(m.hitches.back().get(), true);
    m.tractors.push_back(std::move(t));
    m.trailers.push_back(std::move(r));
  }
}

// Impl's members declared after world die before it, so the world must let go of them here or its
// own destructor would reach freed bodies.
BulletFloor::~BulletFloor() {
  Impl& m = *impl_;
  for (auto& h : m.hitches) m.world.removeConstraint(h.get());
  for (auto* list : {&m.tractors, &m.trailers})
    for (Vehicle& v : *list) {
      m.world.removeAction(v.vehicle.get());
      m.world.removeRigidBody(v.body.get());
    }
  m.world.removeRigidBody(m.ground.get());
}

void BulletFloor::step(int stepIndex) {
  const RigControls c = rigControls(stepIndex);
  for (Vehicle& t : impl_->tractors) {
    for (int w = 0; w < 2; ++w) t.vehicle->setSteeringValue(c.steerDegrees * 0.01745f, w);
    // The game's torque at the rear wheels as a force at their 0.7 m radius.
    for (int w = 2; w < 4; ++w) {
      // Bullet keeps the force and the brake until they are set again, so the zeros from
      // rigControls are what end each phase. Driving gives 600 / 0.7 = 857 N.
      t.vehicle->applyEngineForce(c.motorTorque / 0.7f, w);
      t.vehicle->setBrake(c.brakeTorque / 0.7f * 0.01f, w);
    }
  }
  // With 0 substeps Bullet simulates the whole 0.02 s at once instead of in its default 1/60 s
  // steps.
  impl_->world.stepSimulation(0.02f, 0);
}

}  // namespace furrow::bench

namespace furrow::bench {

// Needs at least one rig: front() on an empty vector is undefined.
Vec3 BulletFloor::firstTractor() const {
  const btVector3 p = impl_->tractors.front().body->getCenterOfMassPosition();
  return Vec3(p.x(), p.y(), p.z());
}

}  // namespace furrow::bench
