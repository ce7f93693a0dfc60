// Fitting front implements, the control mode, the loader tools with their contact flags and
// the pick-up key, the backhoe and the trailers, the panel.

#include "TractorRig.h"

using namespace furrow;

namespace {

class ImplementsTest : public test::TractorRig {};

// The front implements' flags read inverted: Loader_ON, Lift_ON and Shovel_pro are true while that
// implement is off and turn false once it is fitted. BottonControl likewise stays true while the
// panel is hidden. Staying true here therefore means the call was refused.
TEST_F(ImplementsTest, FrontImplementsAreLockedByTheEngineExceptTheShovel) {
  run(1);
  t->LoaderCap();
  t->LiftForBack();
  t->PanelONCapture();
  EXPECT_TRUE(t->Loader_ON);
  EXPECT_TRUE(t->Lift_ON);
  EXPECT_TRUE(t->BottonControl);
  t->ShovelOn();
  EXPECT_FALSE(t->Shovel_pro);
  EXPECT_TRUE(t->Shovel_obj->activeSelf());
  EXPECT_FALSE(t->LodBack->enabled());
  EXPECT_TRUE(t->c) << "the shovel never changes the control mode";
  startEngine();
  // The engine runs by now, so its lock can't be the cause; only the fitted shovel can refuse the
  // loader.
  t->LoaderCap();
  EXPECT_TRUE(t->Loader_ON) << "another front implement is fitted";
}

// LoaderCap() is a toggle, so the same call fits the loader and takes it off again. enabled() is
// the backhoe component's own flag; its node stays hidden throughout this test.
TEST_F(ImplementsTest, FittingAndRemovingTheLoaderRoutesControlAndSwitchesTheBackhoe) {
  startEngine();
  t->LoaderCap();
  EXPECT_TRUE(t->Loader->activeSelf());
  EXPECT_FALSE(t->DetalLoader->activeSelf());
  EXPECT_TRUE(shown(t->Loader_Back));
  EXPECT_FALSE(shown(t->Back_Capture));
  EXPECT_FALSE(t->LodBack->enabled());
  EXPECT_FALSE(t->c);
  t->LiftForBack();
  EXPECT_TRUE(t->Lift_ON) << "only one front implement at a time";
  t->LoaderCap();
  EXPECT_FALSE(t->Loader->activeSelf());
  EXPECT_TRUE(shown(t->Back_Capture));
  EXPECT_TRUE(t->LodBack->enabled());
  EXPECT_TRUE(t->c);
}

// The key keeps its own direction in keyCap_p, which fitting an implement does not reset. The
// presses therefore go rear, front, rear, and the second changes nothing because the loader has
// already taken the front.
TEST_F(ImplementsTest, ControlModeKeyAlternatesAndOnlyFlipsWithNothingFitted) {
  startEngine();
  press(Key::V);  // nothing fitted: hands to the rear (already there), flips the direction
  run(1);
  EXPECT_FALSE(t->keyCap_p);
  t->LoaderCap();
  // The release of the first press falls in the same frame as this press. It was written earlier,
  // so the key goes up and then down again and counts as a new press.
  press(Key::V);  // hands control to the front, which it already has
  run(1);
  EXPECT_FALSE(t->c);
  EXPECT_TRUE(shown(t->Loader_Back));
  press(Key::V);
  run(1);
  EXPECT_TRUE(t->c);
  EXPECT_TRUE(shown(t->Back_Loader));
  EXPECT_FALSE(shown(t->Loader_Back));
  EXPECT_TRUE(t->LodBack->enabled());
}

// No engine start is needed, as neither fitting the shovel nor the control key depends on it.
TEST_F(ImplementsTest, ControlModeKeySwitchesTheShovelComponent) {
  run(1);
  t->ShovelOn();
  press(Key::V);  // to the rear
  run(1);
  EXPECT_FALSE(shovel->enabled());
  EXPECT_TRUE(shown(t->Back_For_Lift));
  press(Key::V);
  run(1);
  EXPECT_TRUE(shovel->enabled());
  EXPECT_TRUE(t->c);
}

// A refused contact is not remembered: the bucket touched before fitting must be touched again
// afterwards.
TEST_F(ImplementsTest, ContactCountsOnlyWithTheLoaderFittedAndFrontControl) {
  startEngine();
  touch(t->bucket.node);
  EXPECT_FALSE(t->bucket.touching);
  t->LoaderCap();
  touch(t->bucket.node);
  EXPECT_TRUE(t->bucket.touching);
  EXPECT_TRUE(shown(t->OnTriggerLoader));
  letGoOf(t->bucket.node);
  EXPECT_FALSE(t->bucket.touching);
  EXPECT_FALSE(shown(t->OnTriggerLoader));
  Node& other = scene().createNode("bucket loader");  // names match exactly
  touch(&other);
  EXPECT_FALSE(t->bucket.touching);
  press(Key::V);  // the loader stays fitted but the rear takes control
  run(1);
  ASSERT_TRUE(t->c);
  // The flag was already false before the switch to the rear, so this shows that a new contact is
  // refused, not that an old one is cleared.
  touch(t->bucket.node);
  EXPECT_FALSE(t->bucket.touching);
  EXPECT_FALSE(shown(t->OnTriggerLoader));
}

TEST_F(ImplementsTest, ToolKeyMountsATouchedToolAndPutsItDownWithABodyOfItsMass) {
  startEngine();
  t->LoaderCap();
  press(Key::F);
  run(2);
  EXPECT_TRUE(t->bucket.loose) << "no contact, nothing mounted: nothing happens";
  touch(t->bucket.node);
  press(Key::F);
  // The first frame plays the press and the second its release, leaving the key up for the next
  // press.
  run(2);
  EXPECT_FALSE(t->bucket.loose);
  EXPECT_EQ(t->bucket.node->parent(), t->PointLoaderEnter);
  // Mounting removes the tool's body, so putting it down has to add a new one, whose mass comes
  // from the controller's constant.
  EXPECT_EQ(t->bucket.node->getComponent<RigidBody>(), nullptr);
  EXPECT_LT(glm::length(t->bucket.node->position() - t->PointLoaderEnter->position()), 1e-4f);
  const Quat carried = t->bucket.node->rotation();
  press(Key::F);
  // One frame only, so the freed body has hardly any time to turn before its rotation is compared
  // with the carried one.
  run(1);
  EXPECT_TRUE(t->bucket.loose);
  EXPECT_EQ(t->bucket.node->parent(), nullptr);
  ASSERT_NE(t->bucket.node->getComponent<RigidBody>(), nullptr);
  EXPECT_EQ(t->bucket.node->getComponent<RigidBody>()->mass, Tractor_01::kBucketMass);
  EXPECT_LT(angleBetween(t->bucket.node->rotation(), carried), 0.01f);
}

TEST_F(ImplementsTest, AToolPutDownFromAMovingTractorGoesOnAtItsSpeed) {
  startEngine();
  t->LoaderCap();
  touch(t->bucket.node);
  press(Key::F);
  run(2);
  axis(Axis::Vertical, 1);
  seconds(2);
  const Vec3 exitPoint = t->PointLoaderExit->position();
  const Vec3 expected = t->rg->pointVelocity(exitPoint);
  // A tractor that failed to move would make the comparison below pass with zero against zero.
  ASSERT_GT(glm::length(expected), 0.3f);
  press(Key::F);
  run(1);
  ASSERT_TRUE(t->bucket.loose);
  const Vec3 v = t->bucket.node->getComponent<RigidBody>()->velocity();
  // Height is left out because gravity changes it: at 9.81 m/s² one 0.02 s step adds about 0.2
  // m/s, well over the 0.05 allowed.
  EXPECT_LT(glm::length(Vec2(v.x - expected.x, v.z - expected.z)), 0.05f)
      << v.x << ", " << v.y << ", " << v.z << " (it falls for a step too)";
}

TEST_F(ImplementsTest, OnePressPutsTheMountedToolDownAndMountsTheTouchedOnes) {
  startEngine();
  t->LoaderCap();
  touch(t->bucket.node);
  press(Key::F);
  run(2);
  // touch() only reports a contact and moves nothing, so forks standing 8 m apart can both be
  // taken by one press.
  touch(t->forkliftForks.node);
  touch(t->loaderForks.node);
  press(Key::F);
  run(2);
  EXPECT_TRUE(t->bucket.loose);
  EXPECT_FALSE(t->forkliftForks.loose);
  EXPECT_FALSE(t->loaderForks.loose);
  EXPECT_TRUE(t->Arrow_RotC) << "the forks for the loader enable the tilt";
  press(Key::F);
  run(2);
  EXPECT_FALSE(t->Arrow_RotC);
  EXPECT_EQ(t->loaderForks.node->getComponent<RigidBody>()->mass, Tractor_01::kForksMass);
}

// A press in a frame without a physics step is carried to the next one; a frame with two steps
// mounts the tool once instead of mounting and dropping it.
TEST_F(ImplementsTest, ToolKeyReachesExactlyOnePhysicsStep) {
  startEngine();
  t->LoaderCap();
  touch(t->bucket.node);
  press(Key::F);
  run(1, 0.005f);
  EXPECT_TRUE(t->bucket.loose);
  // This frame's only key event is the release, so the mounting must come from the press carried
  // over.
  run(1);
  EXPECT_FALSE(t->bucket.loose);
  press(Key::F);
  run(1, 0.04f);
  EXPECT_TRUE(t->bucket.loose);
  // Further steps show that no part of the press is left over to mount the bucket again.
  run(2);
  EXPECT_TRUE(t->bucket.loose);
}

TEST_F(ImplementsTest, OneTrailerAtATimeAndNoneWhileTheBackhoeIsShown) {
  run(1);
  t->OnTrailer_1();
  EXPECT_TRUE(t->trailers[0].node->activeSelf());
  t->OnTrailer_2();
  EXPECT_FALSE(t->trailers[1].node->activeSelf());
  t->LoaderBack_B();
  EXPECT_TRUE(t->Loader_Back_B->activeSelf()) << "the backhoe does not look at the trailers";
  EXPECT_FALSE(t->rearLift.my_object->activeSelf());
  t->OnTrailer_1();
  EXPECT_FALSE(t->trailers[0].node->activeSelf()) << "a shown trailer can always be hidden";
  // With the first trailer hidden again, the backhoe is the only thing left that can refuse the
  // second.
  t->OnTrailer_2();
  EXPECT_FALSE(t->trailers[1].node->activeSelf());
  t->LoaderBack_B();
  t->OnTrailer_2();
  EXPECT_TRUE(t->trailers[1].node->activeSelf());
}

TEST_F(ImplementsTest, ATrailerIsShownBehindTheTractorWhereverItDrove) {
  startEngine();
  axis(Axis::Vertical, 1);
  seconds(2);
  axis(Axis::Vertical, 0);
  run(1);
  t->OnTrailer_1();
  // The trailer is authored at world height 0.5 and the body starts at 0.77, so in body space it
  // belongs 0.27 below the origin and 4.2 behind. No frame runs between showing and measuring, so
  // a tractor still rolling doesn't disturb the result.
  const Vec3 behind = body->transformPoint(Vec3(0, 0.5f - 0.77f, -4.2f));
  EXPECT_LT(glm::length(t->trailers[0].node->position() - behind), 0.05f);
}

TEST_F(ImplementsTest, PanelShowsAndHidesItsNineButtons) {
  startEngine();
  t->PanelONCapture();
  EXPECT_TRUE(shown(t->KeyButtonON));
  EXPECT_TRUE(shown(t->Loader_Back_2));
  EXPECT_FALSE(t->BottonControl);
  t->PanelONCapture();
  EXPECT_FALSE(shown(t->trailers[2].button));
  EXPECT_TRUE(t->BottonControl);
}

}  // namespace
