#include <algorithm>
#include <cmath>
#include <string>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace furrow;
using namespace furrow::rigs;

namespace {

class VehicleTest : public PhysicsFixture {
 protected:
  // A tractor standing on ground of the given slope, facing downhill, settled for 2 s with
  // `brake` on its rear wheels.
  Rig standingTractor(float slopePercent, float brake) {
    Node& ground = makeGround(scene(), slopePercent);
    Rig r = makeTractor(scene(), ground.transformPoint(Vec3(0, 0.77f, 0)), ground.rotation());
    simulate(2.0f, [&] { r.drive(0, brake, 0); });
    return r;
  }
  float maxSpeedWhile(float seconds, Rig& r, float motor, float brake, float steer) {
    float fastest = 0;
    simulate(seconds, [&] {
      r.drive(motor, brake, steer);
      fastest = std::max(fastest, glm::length(r.body->velocity()));
    });
    return fastest;
  }
};

}  // namespace

TEST_F(VehicleTest, LeftAloneItStandsStillOnAllWheels) {
  Rig r = standingTractor(0, 0);
  const Vec3 place = r.root->position();
  EXPECT_TRUE(r.allGrounded());
  float worst = 0;
  simulate(60.0f, [&] { worst = std::max(worst, glm::distance(r.root->position(), place)); });
  EXPECT_LT(worst, 0.01f);
  EXPECT_TRUE(r.allGrounded());
  EXPECT_GT(r.root->position().y, 0.7f) << "rides on its springs, not its hull";
  WheelHit hit;
  ASSERT_TRUE(r.rear[0]->getGroundHit(hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  float load = 0;
  for (auto* list : {&r.front, &r.rear})
    for (WheelCollider* w : *list) load += (w->getGroundHit(hit), hit.force);
  EXPECT_NEAR(load, 3000 * 9.81f, 3000 * 9.81f * 0.02f) << "the wheels carry the weight";
}

// A tractor that has come to a stand on a slope, then left with or without its brake: it holds
// where the brake holds it, and when the brake is let go on a gentle slope (its standing tyres
// hold up to a small share of their load), but not on a steep one.
struct SlopeCase {
  const char* name;
  float slopePercent;
  float brakeAfter;  // N·m on the rear wheels once it stands
  bool stays;
  friend void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }
};

class VehicleOnASlope : public VehicleTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(VehicleOnASlope, HoldsOrRollsDownhill) {
  const SlopeCase& c = GetParam();
  Rig r = standingTractor(c.slopePercent, 3000);
  simulate(3.0f, [&] { r.drive(0, 3000, 0); });
  const Vec3 place = r.root->position();
  float worst = 0;
  simulate(c.stays ? 30.0f : 3.0f, [&] {
    r.drive(0, c.brakeAfter, 0);
    worst = std::max(worst, glm::distance(r.root->position(), place));
  });
  if (c.stays) {
    EXPECT_LT(worst, 0.01f);
    EXPECT_TRUE(r.allGrounded());
    EXPECT_NEAR(r.rear[0]->rpm(), 0, 1e-3f);
  } else {
    EXPECT_GT(forwardSpeed(*r.body), 1.0f) << "rolls downhill";
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, VehicleOnASlope,
                         ::testing::Values(SlopeCase{"BrakedOnTenPercent", 10, 3000, true},
                                           SlopeCase{"LetGoOnOnePercent", 1, 0, true},
                                           SlopeCase{"LetGoOnTenPercent", 10, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(VehicleTest, MotorTorqueDrivesItForwardWithRollingWheels) {
  Rig r = standingTractor(0, 0);
  const Vec3 start = r.root->position();
  float lastSpeed = 0;
  bool smooth = true;
  simulate(5.0f, [&] {
    r.drive(980, 0, 0);
    float v = forwardSpeed(*r.body);
    smooth = smooth && v >= lastSpeed - 1e-3f;
    lastSpeed = v;
  });
  EXPECT_TRUE(smooth) << "speed only rises under steady throttle";
  const float v = forwardSpeed(*r.body);
  EXPECT_GT(v, 2.0f);
  EXPECT_GT(r.root->position().z - start.z, 4.0f);
  EXPECT_LT(std::fabs(r.root->position().x - start.x), 0.05f) << "straight";
  for (WheelCollider* w : r.rear) {
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_LT(std::fabs(hit.forwardSlip), 0.3f) << "gripping, not spinning";
    EXPECT_NEAR(w->rpm() * 2 * kPi * w->radius / 60, v, 0.1f * v);
  }
  // Reverse.
  simulate(12.0f, [&] { r.drive(-980, 0, 0); });
  EXPECT_LT(forwardSpeed(*r.body), -1.0f);
}

TEST_F(VehicleTest, BrakeTorqueStopsIt) {
  Rig r = standingTractor(0, 0);
  simulate(5.0f, [&] { r.drive(980, 0, 0); });
  ASSERT_GT(forwardSpeed(*r.body), 2.0f);
  simulate(4.0f, [&] { r.drive(0, 3000, 0); });
  EXPECT_LT(glm::length(r.body->velocity()), 0.02f);
  const Vec3 stopped = r.root->position();
  simulate(5.0f, [&] { r.drive(0, 3000, 0); });
  EXPECT_LT(glm::distance(r.root->position(), stopped), 0.01f);
  EXPECT_NEAR(r.rear[0]->rpm(), 0, 1e-3f);
}

TEST_F(VehicleTest, PositiveSteerTurnsRight) {
  Rig r = standingTractor(0, 0);
  simulate(6.0f, [&] { r.drive(980, 0, 20); });
  EXPECT_GT(r.root->forward().x, 0.3f) << "heading swung toward +x (right)";
  EXPECT_GT(r.root->position().x, 1.0f);
  EXPECT_TRUE(r.allGrounded());
  Vec3 p;
  Quat q;
  r.front[0]->getWorldPose(p, q);
  const Vec3 axle = q * kRight;  // spin turns about the axle, so the axle shows the steer alone
  EXPECT_NEAR(glm::dot(axle, r.root->right()), std::cos(20 * kDegToRad), 1e-3f);
  EXPECT_GT(glm::cross(r.root->right(), axle).y, 0) << "the front wheel points further right";
}

// The reported sideways slip has the sign of the side speed: right positive.
TEST_F(VehicleTest, SidewaysSlipIsPositiveWhenSlidingRight) {
  struct Case {
    float sideSpeed;  // m/s along the tractor's right
    float sign;
  };
  for (const Case& c : {Case{2, 1}, Case{-2, -1}}) {
    SCOPED_TRACE(c.sideSpeed);
    engine.resetScene();
    Rig r = standingTractor(0, 0);
    r.body->setVelocity(r.root->right() * c.sideSpeed);
    simulate(0.02f, [&] { r.drive(0, 0, 0); });
    for (auto* list : {&r.front, &r.rear})
      for (WheelCollider* w : *list) {
        WheelHit hit;
        ASSERT_TRUE(w->getGroundHit(hit));
        EXPECT_GT(hit.sidewaysSlip * c.sign, 0.1f);
      }
  }
}

TEST_F(VehicleTest, HitchedTrailerFollowsThroughATurnAndStaysCoupled) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  float worstGap = 0;
  auto drive = [&](float seconds, float motor, float brake, float steer) {
    simulate(seconds, [&] {
      tractor.drive(motor, brake, steer);
      worstGap = std::max(worstGap, trailer.hitch->pinSeparation());
    });
  };
  drive(1.0f, 0, 0, 0);
  EXPECT_TRUE(trailer.hitch->isCoupled());
  EXPECT_TRUE(trailer.allGrounded());
  drive(4.0f, 1200, 0, 0);
  drive(10.0f, 1200, 0, 25);
  drive(5.0f, 0, 3000, 0);
  EXPECT_LT(worstGap, 0.01f);
  EXPECT_GT(tractor.root->forward().x, 0.5f) << "turned right";
  EXPECT_GT(trailer.root->forward().x, 0.3f) << "the trailer turned after it";
  EXPECT_LT(glm::length(trailer.body->velocity()), 0.05f) << "stopped with the tractor";
  EXPECT_TRUE(trailer.allGrounded());
  // Uncoupled, the tractor drives off alone.
  trailer.hitch->disconnect();
  const float gap = glm::distance(tractor.root->position(), trailer.root->position());
  drive(4.0f, 1200, 0, 0);
  EXPECT_FALSE(trailer.hitch->isCoupled());
  EXPECT_GT(glm::distance(tractor.root->position(), trailer.root->position()), gap + 3);
}

// A tractor carries the trailers it can show hidden; the world only looks at a hitch while it
// takes part, so each way of taking part or leaving must reach it.
TEST_F(VehicleTest, AHitchCouplesWhenShownOrSwitchedOnAndLetsGoOtherwise) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  trailer.root->setActive(false);
  simulate(0.5f, [&] { tractor.drive(0, 0, 0); });
  EXPECT_FALSE(trailer.hitch->isCoupled()) << "hidden";
  struct Step {
    const char* what;
    bool shown, switchedOn, coupled;
  } steps[] = {
      {"shown", true, true, true},
      {"switched off", true, false, false},
      {"switched on", true, true, true},
      {"hidden", false, true, false},
      {"hidden, switched off", false, false, false},
      {"shown while off", true, false, false},
      {"on again", true, true, true},
  };
  for (const Step& s : steps) {
    trailer.root->setActive(s.shown);
    trailer.hitch->setEnabled(s.switchedOn);
    simulate(0.1f, [&] { tractor.drive(0, 0, 0); });
    EXPECT_EQ(trailer.hitch->isCoupled(), s.coupled) << s.what;
  }
  EXPECT_LT(trailer.hitch->pinSeparation(), 0.01f);
}

// The world keeps a coupling's body while no node changes parent: a drawbar moved onto another
// trailer tows that one from the next step on.
TEST_F(VehicleTest, AHitchMovedToAnotherTrailerTowsThatOne) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig first = makeTrailer(scene(), tractor);
  Rig other = makeTractor(scene(), Vec3(6, 0.77f, 0));
  Rig second = makeTrailer(scene(), other);
  first.hitch->setEnabled(false);
  second.hitch->setEnabled(false);
  Node& drawbar = scene().createNode("Drawbar", first.root);
  drawbar.setLocalPosition(Vec3(0, 0.045f, 2.2f));
  Hitch& hitch = drawbar.addComponent<Hitch>();
  hitch.connectedBody = tractor.body;
  simulate(1.0f, [&] { tractor.drive(0, 0, 0); });
  ASSERT_TRUE(hitch.isCoupled());
  const Vec3 firstAt = first.root->position(), secondAt = second.root->position();
  drawbar.setParent(second.root);
  simulate(4.0f, [&] { tractor.drive(1200, 0, 0); });
  EXPECT_TRUE(hitch.isCoupled());
  // Let go, the first trailer drops onto its drawbar and stays there.
  EXPECT_LT(glm::distance(first.root->position(), firstAt), 0.5f) << "left behind";
  EXPECT_GT(glm::distance(second.root->position(), secondAt), 3.0f) << "towed";
}

// Backing up with the wheel turned folds the trailer round until its hitch's yaw limit stops it,
// at any limit (degrees).
class TrailerYawLimit : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrailerYawLimit, ReversingFoldsTheTrailerOnlyUpToIt) {
  const float limit = GetParam();
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  trailer.hitch->yawLimit = limit;
  float widest = 0, worstGap = 0;
  simulate(1.0f, [&] { tractor.drive(0, 0, 0); });
  simulate(12.0f, [&] {
    tractor.drive(-1500, 0, 30);
    const Vec3 a = tractor.root->forward(), b = trailer.root->forward();
    const float fold = std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z) * kRadToDeg;
    widest = std::max(widest, std::fabs(fold));
    worstGap = std::max(worstGap, trailer.hitch->pinSeparation());
  });
  EXPECT_GT(widest, limit - 3) << "folded round to the stop";
  EXPECT_LT(widest, limit + 2) << "and no further";
  EXPECT_LT(worstGap, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Limits, TrailerYawLimit, ::testing::Values(20.0f, 45.0f));

TEST_F(VehicleTest, HeavyTrailerStaysCoupledAndHoldsWhenBraked) {
  // Three times the tractor's mass, with stiffer springs for the load.
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  trailer.body->mass = 9000;
  for (WheelCollider* w : trailer.rear) w->spring = 6 * w->spring, w->damper = 6 * w->damper;
  float worstGap = 0;
  auto drive = [&](float seconds, float motor, float brake, float steer) {
    simulate(seconds, [&] {
      tractor.drive(motor, brake, steer);
      worstGap = std::max(worstGap, trailer.hitch->pinSeparation());
    });
  };
  drive(5.0f, 2000, 0, 0);
  EXPECT_GT(forwardSpeed(*tractor.body), 1.0f);
  drive(5.0f, 2000, 0, 20);
  drive(10.0f, 0, 3000, 0);  // only the tractor's rear wheels brake
  const Vec3 stopped = trailer.root->position();
  drive(5.0f, 0, 3000, 0);
  EXPECT_LT(glm::distance(trailer.root->position(), stopped), 0.01f) << "the braked train holds";
  EXPECT_LT(worstGap, 0.01f);
  EXPECT_TRUE(trailer.allGrounded());
  EXPECT_TRUE(tractor.allGrounded());
}

TEST_F(VehicleTest, SameSceneAndInputGiveTheSameState) {
  auto run = [](std::vector<float>& state) {
    ComponentRegistry reg;
    Engine eng(reg);
    makeGround(eng.scene());
    Rig tractor = makeTractor(eng.scene(), Vec3(0, 0.77f, 0));
    Rig trailer = makeTrailer(eng.scene(), tractor);
    for (int i = 0; i < 3000; ++i) {
      tractor.drive(i % 700 < 500 ? 1200.0f : 0.0f, i % 700 < 500 ? 0.0f : 3000.0f,
                    25.0f * std::sin(i * 0.01f));
      eng.runFrame(0.02f);
    }
    for (Rig* r : {&tractor, &trailer}) {
      Vec3 p = r->root->position();
      Quat q = r->root->rotation();
      state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, r->rear[0]->rpm()});
    }
  };
  std::vector<float> first, second;
  run(first);
  run(second);
  EXPECT_EQ(first, second);
}

// A box carried kinematic on the hull, touching it, is part of the load, not a push: the
// parked tractor under it stays where it is and upright.
TEST_F(VehicleTest, ParkedWithCargoRidingOnTheHullItStandsStill) {
  Rig r = standingTractor(0, 0);
  Node& cargo = scene().createNode("Cargo", r.root);
  cargo.setLocalPosition(Vec3(0.3f, 1.25f, 0.2f));  // resting on the hull's top at 1.1 m
  cargo.addComponent<BoxCollider>().size = Vec3(0.4f, 0.3f, 0.3f);
  auto& body = cargo.addComponent<RigidBody>();
  body.mass = 15;
  body.isKinematic = true;
  const Vec3 place = r.root->position();
  float worst = 0, leastUp = 1;
  simulate(20.0f, [&] {
    worst = std::max(worst, glm::distance(r.root->position(), place));
    leastUp = std::min(leastUp, r.root->up().y);
  });
  EXPECT_LT(worst, 0.01f);
  EXPECT_GT(leastUp, std::cos(2 * kDegToRad));
  // Handed to physics on the standing tractor, the box lies where it is, and its weight on the
  // hull (a contact, solved after the wheels) does not walk the tractor away under it.
  body.isKinematic = false;
  const Vec3 local = cargo.localPosition();
  simulate(60.0f);
  EXPECT_LT(glm::distance(cargo.localPosition(), local), 0.03f);
  EXPECT_LT(glm::distance(r.root->position(), place), 0.005f);
}
