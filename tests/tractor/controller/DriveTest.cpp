// Throttle, steering and brake on the wheel colliders, the brake release carried to exactly one
// physics step, the visible wheels and the Lable switch.

#include "TractorRig.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

using namespace furrow;

namespace {

class DriveTest : public test::TractorRig {};

// Throttle and steering reach the wheels only while the engine runs; the brake brakes either way
// and adds to the motor torque rather than replacing it.
TEST_F(DriveTest, ThrottleSteerAndBrakeReachTheWheels) {
  struct Case {
    const char* name;
    bool engine;
    float throttle, steer;
    float motor, steerAngle;  // N·m per rear wheel, degrees at the front
  } cases[] = {
      {"engine off: no torque nor steer", false, 1, 1, 0, 0},
      {"running: half throttle, full left", true, 0.5f, -1, 490, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.engine) startEngine();
    axis(Axis::Vertical, c.throttle);
    axis(Axis::Horizontal, c.steer);
    hold(Key::LeftShift);
    run(2);
    for (WheelCollider* w : rig.rear) {
      EXPECT_FLOAT_EQ(w->motorTorque, c.motor);
      EXPECT_EQ(w->brakeTorque, 3000);
    }
    for (WheelCollider* w : rig.front) {
      EXPECT_FLOAT_EQ(w->steerAngle, c.steerAngle);
      EXPECT_EQ(w->motorTorque, 0);
    }
    EXPECT_TRUE(shown(t->Brake_Tractor));
    EXPECT_FLOAT_EQ(rig.body->drag, 0.6f);
    EXPECT_EQ(t->throttle(), c.throttle);
    EXPECT_GT(t->engineSound.audioSourceCar->pitch(), 1.0f)
        << "the pitch rises under throttle, running or not";
  }
}

// A release in a frame without a physics step reaches the next step; a frame with two steps
// sees it once (the drag the second step leaves is what the first set).
TEST_F(DriveTest, BrakeReleaseReachesExactlyOnePhysicsStep) {
  hold(Key::LeftShift);
  run(2);
  letGo(Key::LeftShift);
  run(1, 0.005f);  // too short for a physics step
  EXPECT_TRUE(shown(t->Brake_Tractor));
  run(1, 0.02f);
  EXPECT_FALSE(shown(t->Brake_Tractor));
  EXPECT_FLOAT_EQ(rig.body->drag, 0.05f);

  hold(Key::LeftShift);
  run(2);
  letGo(Key::LeftShift);
  run(1, 0.04f);  // two physics steps
  EXPECT_FALSE(shown(t->Brake_Tractor));
  rig.body->drag = 7;  // a later step must not release again
  run(1);
  EXPECT_EQ(rig.body->drag, 7);
}

TEST_F(DriveTest, FrontWheelsSitOnTheGroundAndHangWhenLifted) {
  run(10);
  const WheelData& fl = t->frontWheels()[0];
  WheelHit hit;
  ASSERT_TRUE(fl.col->getGroundHit(hit));
  const float above = glm::dot(fl.wheelTransform->position() - hit.point, body->up());
  EXPECT_NEAR(above, 0.45f, 1e-3f);
  // Lifted off the ground, the wheel drops to wheelOffset below its authored height at once.
  body->setPosition(Vec3(0, 5, 0));
  rig.body->setVelocity(Vec3(0, 0, 0));
  run(2);
  EXPECT_FALSE(fl.col->isGrounded());
  EXPECT_FLOAT_EQ(fl.wheelTransform->localPosition().y, -0.32f - 0.1f);
}

TEST_F(DriveTest, WheelsSpinBackwardsWrapBelow360) {
  startEngine();
  axis(Axis::Vertical, -1);
  seconds(1);
  for (const WheelData& w : t->rearWheels()) {
    EXPECT_GE(w.rotation, 0);
    EXPECT_LT(w.rotation, 360);
    EXPECT_LT(w.col->rpm(), 0);
  }
}

// The body's speed is set just before a physics step, which reads it before the world moves.
TEST_F(DriveTest, LableRidesKinematicWhileMovingIsHandedBackWhenCreepingAndKeptAtRest) {
  Node& lable = child("Lable", body, Vec3(0, 1.3f, 0));
  t->Lable = &lable.addComponent<RigidBody>();
  struct Case {
    const char* name;
    Vec3 velocity;
    bool kinematicBefore, kinematicAfter;
  } cases[] = {
      {"moving rides kinematic", Vec3(0, 0, 0.5f), false, true},
      {"creeping goes back to physics", Vec3(0, 0, 0.05f), true, false},
      {"exactly at rest keeps kinematic", Vec3(0, 0, 0), true, true},
      {"exactly at rest keeps dynamic", Vec3(0, 0, 0), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t->Lable->isKinematic = c.kinematicBefore;
    rig.body->setVelocity(c.velocity);
    run(1);
    EXPECT_EQ(t->Lable->isKinematic, c.kinematicAfter);
  }
}

// Each dashboard's needle reads the body's speed on its own scale: 0 to 29 on A's dial (from
// 67.7 to -23.3 degrees), 0 to 18 on B's (from -64.32 to 40.7 degrees).
TEST_F(DriveTest, BothGaugesShowTheBodySpeedOnTheirOwnScales) {
  Node& needleA = child("Speed Needle A", nullptr);
  Node& needleB = child("Speed Needle B", nullptr);
  needleA.addComponent<SpeedTractor>();
  needleB.addComponent<SpeedTractorB>();
  run(1);  // the gauges register in their start step
  rig.body->setVelocity(body->forward() * 9.0f);
  run(1);
  const float v = glm::length(rig.body->velocity());
  ASSERT_NEAR(v, 9.0f, 0.2f);
  auto angle = [](const Node& n) {
    const float z = n.eulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  EXPECT_NEAR(angle(needleA), 67.7f + v / 29 * (-23.3f - 67.7f), 0.01f);
  EXPECT_NEAR(angle(needleB), -64.32f + v / 18 * (40.7f + 64.32f), 0.01f);
}

TEST_F(DriveTest, NoFrontWheelsMeansNoSteeringAndNothingElseBreaks) {
  t->WColForward.clear();
  t->wheelsF.clear();
  startEngine();
  axis(Axis::Vertical, 1);
  axis(Axis::Horizontal, 1);
  seconds(1);
  EXPECT_TRUE(t->frontWheels().empty());
  EXPECT_GT(glm::dot(rig.body->velocity(), body->forward()), 0.1f);
}

// The front axle on a body tilted three ways: each suspension part sits on its wheel's point,
// and each steering part ends up facing level (about the world's vertical, not the body's)
// away from its wheel's look point.
TEST_F(DriveTest, TheFrontAxleFollowsItsWheelsOnATiltedBody) {
  FrontAxle& x = t->axle;
  Node& axle = child("Front Axle", body, Vec3(0, -0.2f, 1.3f));
  for (int side = 0; side < 2; ++side) {
    Node* wheel = t->wheelsF[side];
    const float s = side == 0 ? -1.0f : 1.0f;
    Node& hub = child("Hub Point", wheel, Vec3(s * -0.1f, 0.05f, 0));
    Node& look = child("Look Point", wheel, Vec3(s * -0.1f, 0, 0.4f));
    Node& suspension = child("Suspension", &axle, Vec3(s * 0.6f, 0, 0));
    Node& arm = child("Steering Arm", &suspension, Vec3(0, 0.1f, -0.1f));
    (side == 0 ? x.wheelFL_Suspension : x.wheelFR_Suspension) = &hub;
    (side == 0 ? x.wheelLook_FL : x.wheelLook_FR) = &look;
    (side == 0 ? x.suspensionFL : x.suspensionFR) = &suspension;
    (side == 0 ? x.susLook_FL : x.susLook_FR) = &arm;
  }
  rig.body->isKinematic = true;
  body->setLocalEulerAngles(Vec3(20, 40, 10));
  run(40);  // the steering parts ease in by 0.4 of the way a frame
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side == 0 ? "left" : "right");
    const Node* hub = side == 0 ? x.wheelFL_Suspension : x.wheelFR_Suspension;
    const Node* look = side == 0 ? x.wheelLook_FL : x.wheelLook_FR;
    const Node* suspension = side == 0 ? x.suspensionFL : x.suspensionFR;
    const Node* arm = side == 0 ? x.susLook_FL : x.susLook_FR;
    EXPECT_LT(glm::length(suspension->position() - hub->position()), 1e-5f);
    Vec3 level = arm->position() - look->position();
    level.y = 0;
    EXPECT_LT(glm::length(arm->forward() - glm::normalize(level)), 1e-4f);
    EXPECT_LT(glm::length(arm->up() - kUp), 1e-4f);
  }
}

}  // namespace
