// The running gear every trailer rolls on, through the plain trailer that is nothing else:
// where the wheel nodes go, how they spin, the rolling torque and the brake.

#include "ImplementsFixture.h"
#include "implements/TrailerNull.h"
#include "platform/app/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

constexpr float kRadius = 0.5f, kTravel = 0.3f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A trailer over flat ground, built into the engine's current scene.
struct GearRig {
  explicit GearRig(Scene& s) : scene(s) {
    scene.createNode("Ground").addComponent<PlaneCollider>();
    gear.gear.rbT = &body;
    gear.gear.centerOffMass = &marker;
  }
  // A collider at `at` in the trailer's frame, with a wheel node of its own unless told not to.
  WheelCollider& addWheel(Vec3 at, bool withNode = true) {
    Node& c = scene.createNode("Collider", &trailer);
    c.setLocalPosition(at);
    auto& w = c.addComponent<WheelCollider>();
    w.radius = kRadius;
    w.suspensionDistance = kTravel;
    gear.gear.wheelCollider.push_back(&w);
    if (withNode) gear.gear.wheelTransform.push_back(&scene.createNode("Wheel", &trailer));
    return w;
  }
  Node& wheelNode(size_t i) { return *gear.gear.wheelTransform[i]; }
  Node& colliderNode(size_t i) { return gear.gear.wheelCollider[i]->node(); }

  Scene& scene;
  Node& trailer = scene.createNode("Trailer");
  RigidBody& body = trailer.addComponent<RigidBody>();
  Node& marker = scene.createNode("Centre of mass", &trailer);
  TrailerNull& gear = trailer.addComponent<TrailerNull>();
};

// No physics steps at all: each wheel's spin is whatever the test gives it and nothing moves
// the body, so only the running gear places the wheel nodes.
class WheelPlacement : public ImplementsTest {
 protected:
  WheelPlacement() { engine.time().setFixedDeltaTime(1000); }
  static void setRpm(WheelCollider& w, float rpm) { w.solverState().spin = rpm * 2 * kPi / 60; }
  GearRig rig{scene()};
};

// The wheel hangs below its collider by the suspension travel the last physics step found
// (here set by hand), fully out in the air, scaled with the trailer.
TEST_F(WheelPlacement, WheelsHangByTheLastStepsTravelAndScaleWithTheTrailer) {
  struct Case {
    float k;          // the trailer's y scale
    bool grounded;    // whether the last step found ground
    float expectedY;  // where the wheel's centre ends up below the collider at y = 2 k
  } cases[] = {
      {1, true, 2 - 0.1f},      // on the ground: the travel the step found
      {1, false, 2 - kTravel},  // in the air: full droop
      {2, true, 4 - 2 * 0.1f},  // both doubled with the trailer
      {2, false, 4 - 2 * kTravel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "k " << c.k << (c.grounded ? ", grounded" : ", in the air"));
    engine.resetScene();
    GearRig r(scene());
    r.trailer.setLocalScale(Vec3(1, c.k, 1));
    WheelState& st = r.addWheel(Vec3(1, 2, 0)).solverState();
    st.grounded = c.grounded;
    st.extension = 0.1f;
    run();
    expectNear(r.wheelNode(0).position(), Vec3(1, c.expectedY, 0));
  }
}

// On a tilted trailer the wheel moves along the collider's own up, not the world's.
TEST_F(WheelPlacement, ATiltedWheelHangsAlongItsOwnUp) {
  rig.trailer.setLocalEulerAngles(Vec3(0, 0, 30));
  rig.addWheel(Vec3(0, 0.5f, 0)).solverState().grounded = true;
  rig.gear.gear.wheelCollider[0]->solverState().extension = 0.2f;
  rig.addWheel(Vec3(0, 3, 0));  // in the air
  run();
  const Vec3 up = rig.colliderNode(0).up();
  expectNear(rig.wheelNode(0).position(), rig.colliderNode(0).position() - up * 0.2f);
  expectNear(rig.wheelNode(1).position(), rig.colliderNode(1).position() - up * kTravel);
}

// On a trailer turned three ways and scaled (evenly: placed in the trailer's frame; unevenly: in
// the world's), with the wheel under a turned group of its own, the wheel sits and turns where
// the world's values put it.
TEST_F(WheelPlacement, OnATurnedScaledTrailerTheWheelSitsWhereTheWorldPutsIt) {
  for (Vec3 scale : {Vec3(2), Vec3(1, 2, 1)}) {
    SCOPED_TRACE(testing::Message() << "trailer scale x " << scale.x);
    engine.resetScene();
    GearRig r(scene());
    r.trailer.setLocalScale(scale);
    r.trailer.setLocalEulerAngles(Vec3(10, 50, -20));
    Node& group = scene().createNode("Wheels", &r.trailer);
    group.setLocalPosition(Vec3(0.2f, -0.1f, 0.3f));
    group.setLocalEulerAngles(Vec3(0, 30, 5));
    WheelCollider& w = r.addWheel(Vec3(1, 2, 0));
    r.wheelNode(0).setParent(&group);
    w.solverState().grounded = true;
    w.solverState().extension = 0.1f;
    setRpm(w, 10);  // 6 degrees a frame
    run(2);
    const Node& c = r.colliderNode(0);
    expectNear(r.wheelNode(0).position(),
               c.transformPoint(w.center) - c.up() * (w.suspensionTravel() * scale.y));
    EXPECT_TRUE(sameRotation(r.wheelNode(0).rotation(), c.rotation() * fromEuler(6, 0, 0)));
  }
}

TEST_F(WheelPlacement, SpinShowsFromTheSecondFrameAndFollowsTheRotationSpeed) {
  rig.trailer.setLocalEulerAngles(Vec3(0, 40, 0));
  WheelCollider& rolling = rig.addWheel(Vec3(-1, 0.35f, 0));
  rig.addWheel(Vec3(1, 0.35f, 0));  // never turning
  setRpm(rolling, 10);              // 60 degrees a second: 6 a frame
  const Quat base = rig.colliderNode(0).rotation();
  auto shown = [&](size_t i) { return rig.wheelNode(i).rotation(); };

  run();
  EXPECT_TRUE(sameRotation(shown(0), base));
  EXPECT_NEAR(rig.gear.gear.rotationValues[0], 6, 1e-3f);
  run();
  EXPECT_TRUE(sameRotation(shown(0), base * fromEuler(6, 0, 0)));
  setRpm(rolling, -20);  // backwards, twice as fast
  run(2);
  EXPECT_TRUE(sameRotation(shown(0), base * fromEuler(0, 0, 0)));
  EXPECT_NEAR(rig.gear.gear.rotationValues[0], -12, 1e-3f);
  setRpm(rolling, 300);  // a full turn a frame and more: the angle is not wrapped
  run(3);
  EXPECT_NEAR(rig.gear.gear.rotationValues[0], -12 + 3 * 180, 1e-2f);

  EXPECT_EQ(rig.gear.gear.rotationValues[1], 0);
  EXPECT_TRUE(sameRotation(shown(1), rig.colliderNode(1).rotation()));
}

TEST_F(WheelPlacement, CollidersWithoutAWheelNodeStillSpinAndAreLogged) {
  rig.addWheel(Vec3(-1, 0.35f, 0));
  WheelCollider& hidden = rig.addWheel(Vec3(1, 0.35f, 0), false);
  setRpm(hidden, 10);
  run(2);
  ASSERT_EQ(rig.gear.gear.rotationValues.size(), 2u);
  EXPECT_NEAR(rig.gear.gear.rotationValues[1], 12, 1e-3f);
  EXPECT_TRUE(engine.log().contains(
      "TrailerNull 'Trailer': 2 wheel colliders but only 1 wheel nodes; the others are not shown"));
}

TEST_F(WheelPlacement, TheCentreOfMassIsTheMarkerScaledByTheTrailer) {
  rig.marker.setLocalPosition(Vec3(0.2f, 0.5f, -0.3f));
  rig.trailer.setLocalScale(Vec3(2, 3, 1));
  run();
  expectNear(rig.body.centerOfMass, Vec3(0.4f, 1.5f, -0.3f));
  rig.marker.setLocalPosition(Vec3(5, 5, 5));  // read once, at start
  run();
  expectNear(rig.body.centerOfMass, Vec3(0.4f, 1.5f, -0.3f));
}

// Real physics: a four-wheeled trailer standing on the ground with a fifth wheel up in the air.
class TrailerPhysics : public ImplementsTest {
 protected:
  TrailerPhysics() {
    rig.trailer.setLocalPosition(Vec3(0, 0.75f, 0));
    Node& bed = node("Bed", &rig.trailer);
    bed.setLocalPosition(Vec3(0, 0.5f, 0));
    bed.addComponent<BoxCollider>().size = Vec3(1.8f, 0.4f, 3);
    rig.body.mass = 1500;
    for (Vec3 at : {Vec3(-0.9f, 0, 1), Vec3(0.9f, 0, 1), Vec3(-0.9f, 0, -1), Vec3(0.9f, 0, -1)})
      grounded.push_back(&rig.addWheel(at));
    air = &rig.addWheel(Vec3(0, 3, 0));
    rig.gear.gear.BraceT = 5;
    rig.body.drag = 0.7f;  // the scene's own drag is not what a release brings back
  }
  GearRig rig{scene()};
  std::vector<WheelCollider*> grounded;
  WheelCollider* air = nullptr;
};

TEST_F(TrailerPhysics, GroundedWheelsGetTheRollingTorqueAndWheelsInTheAirNone) {
  air->motorTorque = 50;
  holdFor({}, 5);
  for (WheelCollider* w : grounded) {
    ASSERT_TRUE(w->isGrounded());
    EXPECT_FLOAT_EQ(w->motorTorque, 0.2f);
    EXPECT_EQ(w->brakeTorque, 0);
  }
  EXPECT_FALSE(air->isGrounded());
  EXPECT_EQ(air->motorTorque, 0);
  // Standing, the wheels shown rest one radius above the ground and the one in the air hangs.
  for (size_t i = 0; i < grounded.size(); ++i)
    EXPECT_NEAR(rig.wheelNode(i).position().y, kRadius, 1e-3f) << "wheel " << i;
  expectNear(rig.wheelNode(4).position(), rig.colliderNode(4).position() - Vec3(0, kTravel, 0));
  holdFor({Key::LeftShift}, 2);  // braking changes nothing for the wheels
  for (WheelCollider* w : grounded) EXPECT_FLOAT_EQ(w->motorTorque, 0.2f);
}

TEST_F(TrailerPhysics, TheBrakeKeySetsTheDragAndAReleaseClearsIt) {
  holdFor({}, 1);
  EXPECT_FLOAT_EQ(rig.body.drag, 0.7f);
  holdFor({Key::LeftShift}, 3);
  EXPECT_FLOAT_EQ(rig.body.drag, 5);
  holdFor({}, 1);
  EXPECT_EQ(rig.body.drag, 0);

  // A release in a frame without a physics step is missed: the drag stays on...
  holdFor({Key::LeftShift}, 1);
  keys.hold({});
  engine.runFrame(0.005f);
  holdFor({}, 3);
  EXPECT_FLOAT_EQ(rig.body.drag, 5);
  // ...until the key is pressed and released again where the physics sees it.
  holdFor({Key::LeftShift}, 1);
  holdFor({}, 1);
  EXPECT_EQ(rig.body.drag, 0);
}

TEST_F(ImplementsTest, ATrailerWithoutWheelsStillBrakes) {
  Node& n = node("Sled");
  auto& body = n.addComponent<RigidBody>();
  body.isKinematic = true;
  auto& t = n.addComponent<TrailerNull>();
  t.gear.rbT = &body;
  t.gear.centerOffMass = &n;
  t.gear.BraceT = 3;
  holdFor({Key::LeftShift}, 1);
  EXPECT_FLOAT_EQ(body.drag, 3);
  EXPECT_TRUE(t.gear.rotationValues.empty());
}

}  // namespace
}  // namespace furrow::test
