// The loader arm and plate: self-levelling, moves that would leave the limits refused whole,
// limits authored the wrong way round, rear mode; the fork tilt's enable flag; the lift toggles
// by control mode.

#include "TractorRig.h"

using namespace furrow;

namespace {

class LoaderTest : public test::TractorRig {
 protected:
  void fitLoader() {
    startEngine();
    t->LoaderCap();
    ASSERT_FALSE(t->c);
  }
  void holdKeys(std::initializer_list<Key> ks, int frames) {
    for (Key k : ks) hold(k);
    run(frames);
    for (Key k : ks) letGo(k);
    run(1);
  }
};

TEST_F(LoaderTest, ArmLiftsWithThePlateLevelledAndStopsShortOfItsLimit) {
  fitLoader();
  const float d = 25 * kStep;  // one frame's arm step
  holdKeys({Key::Z, Key::U}, 100);
  // From 30 toward 35: whole steps only, so it stops less than one step short.
  EXPECT_LE(t->armAngles().x, 35.0f);
  EXPECT_GT(t->armAngles().x, 35.0f - d);
  EXPECT_NEAR(t->armAngles().x + t->plateAngles().x, 40.0f, 1e-3f) << "the plate levels";
  EXPECT_NEAR(t->loaderArm.arm->localEulerAngles().x, t->armAngles().x, 1e-3f);
  EXPECT_FLOAT_EQ(t->engineSound.audioSourceCar->pitch(), 0.8f) << "releasing the select key idles";
}

TEST_F(LoaderTest, PlateRefusesEveryMoveOutsideItsLimitsUntilTheArmBringsItBack) {
  fitLoader();
  holdKeys({Key::Z, Key::J}, 60);  // arm down 30 degrees: plate levelled up to 40
  const float plate = t->plateAngles().x;
  ASSERT_GT(plate, 39.0f);
  holdKeys({Key::X, Key::U}, 10);
  EXPECT_FLOAT_EQ(t->plateAngles().x, plate);
  holdKeys({Key::X, Key::J}, 10);
  EXPECT_LT(t->plateAngles().x, plate) << "moves back inside are allowed";
}

struct LimitCase {
  const char* name;
  float minArm, maxArm;
  int frames;
  bool moves;
};

TEST_F(LoaderTest, ArmLimitsInAnotherRangeOrExchangedBehaveAsAuthored) {
  fitLoader();
  const LimitCase cases[] = {
      {"negative range while the arm reads 30", -60, -10, 5, false},
      {"exchanged limits refuse the first frame", 35, 0, 1, false},
      {"and work exchanged from the second", 35, 0, 5, true},
  };
  for (const LimitCase& lc : cases) {
    SCOPED_TRACE(lc.name);
    t->loaderArm.minArmAngle = lc.minArm;
    t->loaderArm.maxArmAngle = lc.maxArm;
    const float before = t->armAngles().x;
    holdKeys({Key::Z, Key::J}, lc.frames);
    EXPECT_EQ(t->armAngles().x != before, lc.moves);
    if (lc.minArm > lc.maxArm) {
      t->loaderArm.minArmAngle = lc.minArm;  // put the authored order back for the next case
      t->loaderArm.maxArmAngle = lc.maxArm;
      run(1);
      holdKeys({Key::Z, Key::J}, lc.frames - 1);
    }
  }
}

TEST_F(LoaderTest, RearModeMovesNothingAndLeavesThePitch) {
  run(1);
  ASSERT_TRUE(t->c);
  t->engineSound.audioSourceCar->setPitch(1.0f);
  hold(Key::Z);
  hold(Key::U);
  run(1);
  EXPECT_FLOAT_EQ(t->armAngles().x, 30.0f);
  EXPECT_LT(t->engineSound.audioSourceCar->pitch(), 1.0f) << "only the idle glide acts";
}

TEST_F(LoaderTest, ForkTiltMovesOnlyWithTheForksMountedButAlwaysFollowsTheKeys) {
  run(1);
  holdKeys({Key::C, Key::J}, 5);
  EXPECT_EQ(t->forkTiltAngles(), Vec3(0, 0, 0));
  EXPECT_FALSE(t->forkTilt.arronRot);
  t->Arrow_RotC = true;
  holdKeys({Key::C, Key::U}, 5);  // one more step the old way (clamped at 0), then up
  EXPECT_NEAR(t->forkTiltAngles().x, 4 * 30 * kStep, 1e-4f);
}

TEST_F(LoaderTest, LiftKeyTogglesOnlyTheLiftOfTheControlMode) {
  startEngine();
  press(Key::L);
  run(1);
  EXPECT_FALSE(t->rearLift.b);
  EXPECT_TRUE(t->frontLift.a_For);
  seconds(3);
  EXPECT_NEAR(t->rearLift.my_object->localEulerAngles().x, 360 - 25, 0.1f);
  t->LiftForBack();  // front lift fitted: front control
  press(Key::L);
  run(1);
  EXPECT_FALSE(t->rearLift.b) << "the rear lift keeps its position";
  EXPECT_FALSE(t->frontLift.a_For);
}

}  // namespace
