// The tipping trailer: its body worked by held buttons and keys, its lid by one key and two
// buttons. The running gear it shares with the other trailers is tested on its own.

#include "ImplementsFixture.h"
#include "implements/Trailer.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

class TippingTrailer : public ImplementsTest {
 protected:
  static constexpr Key kA = Key::T, kB = Key::G, kSelect = Key::Alpha3, kLid = Key::L;

  // A body about x at 10 degrees per second (one a frame) between -5 and 5, a lid swinging 30.
  TippingTrailer() {
    trailer.gear.rbT = &body;
    trailer.gear.centerOffMass = &root;
    trailer.tipping.Arrow_Rotate = &bed;
    trailer.tipping.minValue = -5;
    trailer.tipping.maxValue = 5;
    trailer.tipping.Arrow_RotateSpeed = 10;
    trailer.tipping.Arrow_Rotate_keyA = kA;
    trailer.tipping.Arrow_Rotate_keyB = kB;
    trailer.tipping.Arrow_Rotate_keyA_B = kSelect;
    trailer.tipping.myRotAxis = Trailer::XAxis;
    trailer.lid.key = kLid;
    trailer.lid.angelFB = 30;
    trailer.lid.my_object = &lid;
    lid.setLocalEulerAngles(Vec3(0, 90, 0));
  }
  float angle() const { return trailer.bodyAngles().x; }
  Quat opened(int times) const {
    return fromEuler(0, 90, 0) * angleAxis(30.0f * times, Vec3(-1, 0, 0));
  }
  void pressLid() {
    holdFor({kLid}, 1);
    holdFor({}, 1);
  }

  Node& root = node("Trailer");
  RigidBody& body = root.addComponent<RigidBody>();
  Node& bed = node("Bed", &root);
  Node& lid = node("Lid", &bed);
  Trailer& trailer = root.addComponent<Trailer>();
};

TEST_F(TippingTrailer, TheTipButtonStepsTheWayTheBodyLastMovedThenTowardMinValue) {
  trailer.damperacbuton();
  run(3);  // +1 (the body's flag starts true), then down
  EXPECT_FLOAT_EQ(angle(), -1);
  run(10);
  EXPECT_FLOAT_EQ(angle(), -5);
  trailer.damperacbutondur();
  run(2);
  EXPECT_FLOAT_EQ(angle(), -5);
  EXPECT_TRUE(sameRotation(bed.localRotation(), fromEuler(-5, 0, 0)));

  trailer.damperkapatbuton();  // lowering after tipping: one more step down, then up
  run(1);
  EXPECT_FLOAT_EQ(angle(), -5);
  run(3);
  EXPECT_FLOAT_EQ(angle(), -2);
}

TEST_F(TippingTrailer, BothButtonsHoldTheBodyAfterTheFirstFrame) {
  trailer.damperacbuton();
  run(2);  // +1, -1: the last move went toward minValue
  EXPECT_FLOAT_EQ(angle(), 0);
  trailer.damperkapatbuton();
  run(1);  // both steps still go down
  EXPECT_FLOAT_EQ(angle(), -2);
  run(4);
  EXPECT_FLOAT_EQ(angle(), -2);
}

TEST_F(TippingTrailer, AButtonAndTheKeysInOneFrameMakeTwoSteps) {
  trailer.damperkapatbuton();
  holdFor({kA, kSelect}, 2);
  EXPECT_FLOAT_EQ(angle(), 4);
  trailer.damperkapatbutondur();
  holdFor({kB, kSelect}, 3);  // one more step up, then down
  EXPECT_FLOAT_EQ(angle(), 3);
  holdFor({kB}, 2);  // no select key: nothing
  EXPECT_FLOAT_EQ(angle(), 3);
}

TEST_F(TippingTrailer, AButtonHeldWhileSwitchedOffMovesTheBodyOnceBackOn) {
  run();
  trailer.setEnabled(false);
  trailer.damperkapatbuton();
  run(3);
  EXPECT_FLOAT_EQ(angle(), 0);
  trailer.setEnabled(true);
  run(2);
  EXPECT_FLOAT_EQ(angle(), 2);
}

// The start angles arrive in [0, 360): a body authored at -10 reads 350 and, with limits of
// [-20, 20], jumps to the upper limit at its first step.
TEST_F(TippingTrailer, ABodyAuthoredBelowZeroReadsFrom360AndJumpsToTheUpperLimit) {
  bed.setLocalEulerAngles(Vec3(-10, 0, 0));
  trailer.tipping.minValue = -20;
  trailer.tipping.maxValue = 20;
  holdFor({kB, kSelect}, 1);  // a step down from 350 is still above 20
  EXPECT_FLOAT_EQ(angle(), 20);
}

TEST_F(TippingTrailer, TheLidKeyAlternatesAndTheLidGlidesToItsTarget) {
  run();
  EXPECT_TRUE(trailer.lidClosed());
  pressLid();
  EXPECT_FALSE(trailer.lidClosed());
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(1)));
  const float before = angleBetween(lid.localRotation(), opened(1));
  EXPECT_GT(before, 0.5f);  // on its way, 3 x 0.1 of the remaining way a frame
  EXPECT_LT(before, 30);
  pressLid();
  EXPECT_TRUE(trailer.lidClosed());
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(0)));
  pressLid();
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(1)));
  engine.runFrame(0.5f);  // a third of a second or more lands the lid on its target
  EXPECT_TRUE(sameRotation(lid.localRotation(), opened(1)));
}

TEST_F(TippingTrailer, TheLidButtonsIgnoreTheFlagWhereTheKeyFollowsIt) {
  run();
  trailer.kapakac();
  trailer.kapakac();
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(2)));
  pressLid();  // the flag says open, so the key closes by one swing
  EXPECT_TRUE(trailer.lidClosed());
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(1)));
  trailer.kapakkapat();
  EXPECT_TRUE(sameRotation(trailer.lidTarget(), opened(0)));
  EXPECT_TRUE(trailer.lidClosed());
}

TEST_F(TippingTrailer, ALidWithNoSwingNeverMovesButTheKeyStillToggles) {
  trailer.lid.angelFB = 0;
  run();
  pressLid();
  EXPECT_FALSE(trailer.lidClosed());
  EXPECT_TRUE(sameRotation(lid.localRotation(), opened(0)));
  pressLid();
  EXPECT_TRUE(trailer.lidClosed());
}

}  // namespace
}  // namespace furrow::test
