// The engine switch and its timed sequence: when the drive is granted and withdrawn, in game
// time, for a plain start, a quick stop, a stop under boost and presses in successive frames.

#include "TractorRig.h"

using namespace furrow;

namespace {

class EngineTest : public test::TractorRig {};

TEST_F(EngineTest, StartGrantsTheDriveAtTheFirstPollAfterPointEightSeconds) {
  run(1);
  EXPECT_EQ(t->maxAccel, 0);
  EXPECT_EQ(t->maxSteer, 0);
  press(Key::E);
  run(1);
  EXPECT_FALSE(t->engineSwitch.startT);
  EXPECT_FALSE(t->engineSwitch.STT);
  EXPECT_TRUE(shown(t->engineSwitch.startDV));
  EXPECT_EQ(t->engineSound.audioSourceCar->timesPlayed("engine_start"), 1);
  seconds(0.78f);
  EXPECT_EQ(t->maxAccel, 0) << "no drive before the poll";
  EXPECT_FALSE(t->engineSound.audioSourceCar->isPlaying());
  seconds(0.04f);
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  EXPECT_EQ(t->maxSteer, Tractor_01::kRunningSteer);
  EXPECT_TRUE(t->engineSound.audioSourceCar->isPlaying());
  EXPECT_TRUE(t->engineSound.audioSourceCar->loop());
}

TEST_F(EngineTest, StopHalfASecondAfterStartDrivesForTwoPointSevenSeconds) {
  press(Key::E);
  run(1);
  seconds(0.5f);
  press(Key::E);
  run(1);
  EXPECT_TRUE(t->engineSwitch.startT);
  EXPECT_FALSE(shown(t->engineSwitch.startDV));
  // The stopping call's own instance grants the drive at once...
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  EXPECT_EQ(t->maxSteer, Tractor_01::kRunningSteer);
  EXPECT_FALSE(t->engineSound.audioSourceCar->isPlaying()) << "the loop is stopped at once";
  EXPECT_EQ(t->engineSound.audioSourceCar->timesPlayed("engine_stop"), 1);
  seconds(2.6f);
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  // ...and withdraws it at its poll 2.7 s after the stop.
  seconds(0.2f);
  EXPECT_EQ(t->maxAccel, 0);
  EXPECT_EQ(t->maxSteer, 0);
  // The start's instance still polls while the engine is off.
  EXPECT_EQ(scene().sequences().countOf(*t), 1u);
}

TEST_F(EngineTest, StopUnderBoostDropsTo980ThenToZeroAtTheNextPoll) {
  startEngine();
  press(Key::B);
  run(1);
  EXPECT_EQ(t->maxAccel, Tractor_01::kBoostedAccel);
  EXPECT_TRUE(shown(t->Power_increase_IM));
  press(Key::E);
  run(1);
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  EXPECT_TRUE(shown(t->Power_increase_IM)) << "the boost image stays";
  EXPECT_FALSE(t->Power_increaseBool);
  seconds(2.8f);
  EXPECT_EQ(t->maxAccel, 0);
  // Started again, the drive runs at 980 with the image still shown; the next toggle hides it.
  startEngine();
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  press(Key::B);
  run(1);
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
  EXPECT_FALSE(shown(t->Power_increase_IM));
}

TEST_F(EngineTest, PressesInSuccessiveFramesToggleEachTimeAndAddOneSequenceEach) {
  // A press in each of six frames: the key goes up and down again within one frame.
  for (int i = 0; i < 6; ++i) {
    if (i > 0) letGo(Key::E);
    hold(Key::E);
    run(1);
  }
  letGo(Key::E);
  run(1);
  // Six presses: on, off, on, off, on, off.
  EXPECT_TRUE(t->engineSwitch.STT);
  EXPECT_TRUE(t->engineSwitch.startT);
  EXPECT_EQ(scene().sequences().countOf(*t), 6u);
  seconds(3.0f);
  EXPECT_EQ(t->maxAccel, 0) << "every instance that granted the drive has withdrawn it";
}

TEST_F(EngineTest, BoostAndLiftKeysAreLockedWhileTheEngineIsOff) {
  run(1);
  press(Key::B);
  press(Key::L);
  run(2);
  EXPECT_TRUE(t->Power_increaseBool);
  EXPECT_TRUE(t->rearLift.b);
  EXPECT_EQ(t->maxAccel, 0);
  // The lift reached directly, as an on-screen control does, is not locked.
  t->LiftBackControl();
  EXPECT_FALSE(t->rearLift.b);
}

TEST_F(EngineTest, SwitchedOffControllerIgnoresKeysButADirectSwitchStillRuns) {
  run(1);
  t->setEnabled(false);
  press(Key::E);
  run(2);
  EXPECT_TRUE(t->engineSwitch.STT);
  t->StartStop_Tractor();
  EXPECT_FALSE(t->engineSwitch.STT);
  EXPECT_TRUE(t->engineSwitch.startT) << "a caller other than the key sets startT itself";
  seconds(0.9f);
  EXPECT_EQ(t->maxAccel, Tractor_01::kRunningAccel);
}

TEST_F(EngineTest, NeedlesSwingOutOnStartAndBackOnStop) {
  run(1);
  const Quat rest = t->needles.Strelca_A->node().localRotation();
  press(Key::E);
  seconds(2);
  EXPECT_NEAR(t->needles.Strelca_A->node().localEulerAngles().z, 300, 0.5f);
  press(Key::E);
  seconds(3);
  EXPECT_LT(angleBetween(t->needles.Strelca_A->node().localRotation(), rest), 0.5f);
}

}  // namespace
