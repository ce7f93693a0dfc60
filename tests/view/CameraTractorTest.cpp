// The orbit camera: where it sits around its target after drags, scrolls and the freeze key.

#include "ViewFixture.h"
#include "platform/scene/Node.h"
#include "view/CameraTractor.h"

namespace furrow::test {
namespace {

class Orbit : public ViewTest {
 protected:
  Orbit() {
    target.setPosition({1, 2, 3});
    camera.target_Car = &target;
  }
  // Pointer motion for the next frame, in axis units (10 pixels make 1).
  void drag(float mouseX, float mouseY) {
    input.move(Vec2(mouseX, mouseY) * 10.0f);
    run();
  }
  void scroll(float notches) {
    input.scroll(notches);
    run();
  }
  // Where the camera belongs for a yaw, pitch and distance.
  Vec3 orbitPoint(float yaw, float pitch, float distance) {
    return target.position() + fromEuler(pitch, yaw, 0) * Vec3(0, 0, -distance);
  }

  Node& target = node("Tractor");
  Node& cameraNode = node("Camera");
  CameraTractor& camera = cameraNode.addComponent<CameraTractor>();
};

TEST_F(Orbit, StartsLevelBehindTheTargetAndKeepsItsHeadingWhenTheTargetTurns) {
  run();
  EXPECT_TRUE(near(cameraNode.position(), {1, 2, -3}));
  EXPECT_TRUE(sameRotation(cameraNode.rotation(), identityQuat()));
  target.setEulerAngles({0, 90, 0});
  target.setPosition({5, 2, 3});
  run();
  EXPECT_TRUE(near(cameraNode.position(), {5, 2, -3}));
  EXPECT_TRUE(sameRotation(cameraNode.rotation(), identityQuat()));
}

TEST_F(Orbit, DragsTurnTheViewAndItLooksAtTheTarget) {
  drag(2, -1);  // yaw 2 x 250 x 0.02 = 10, pitch +1 x 120 x 0.02 = 2.4 (looking down)
  EXPECT_FLOAT_EQ(camera.yaw(), 10);
  EXPECT_FLOAT_EQ(camera.pitch(), 2.4f);
  EXPECT_TRUE(sameRotation(cameraNode.rotation(), fromEuler(2.4f, 10, 0)));
  EXPECT_TRUE(near(cameraNode.position(), orbitPoint(10, 2.4f, 6)));
  EXPECT_TRUE(near(cameraNode.position() + cameraNode.forward() * 6.0f, target.position()));
}

TEST_F(Orbit, PitchStopsAtItsLimits) {
  drag(0, -100);  // far down
  EXPECT_FLOAT_EQ(camera.pitch(), 85);
  EXPECT_TRUE(near(cameraNode.position(), orbitPoint(0, 85, 6)));
  drag(0, 100);  // far up
  EXPECT_FLOAT_EQ(camera.pitch(), -30);
  drag(0, 1000);  // more than a turn: still the limit
  EXPECT_FLOAT_EQ(camera.pitch(), -30);
}

TEST_F(Orbit, YawAccumulatesWithoutWrapping) {
  drag(100, 0);  // 500 degrees
  EXPECT_FLOAT_EQ(camera.yaw(), 500);
  EXPECT_TRUE(sameRotation(cameraNode.rotation(), fromEuler(0, 140, 0)));
  EXPECT_TRUE(near(cameraNode.position(), orbitPoint(140, 0, 6)));
}

TEST_F(Orbit, ScrollStepsOneUnitPerFrameThroughZeroAndBeyond) {
  camera.distance = 2;
  scroll(5);  // any amount is one unit
  EXPECT_FLOAT_EQ(camera.distance, 1);
  scroll(0.1f);
  EXPECT_FLOAT_EQ(camera.distance, 0);
  run();  // placed with the distance the frame began with
  EXPECT_TRUE(near(cameraNode.position(), target.position()));
  scroll(1);
  run();
  EXPECT_FLOAT_EQ(camera.distance, -1);
  EXPECT_TRUE(near(cameraNode.position(), target.position() + Vec3(0, 0, 1)));  // the far side
  EXPECT_TRUE(sameRotation(cameraNode.rotation(), identityQuat()));             // same facing
  scroll(-3);
  EXPECT_FLOAT_EQ(camera.distance, 0);
}

TEST_F(Orbit, RightShiftFreezesTheOrbitAndReleasingRestoresTheFixedSpeeds) {
  input.hold({Key::RightShift});
  drag(1, 0);  // the orbit moves before the freeze takes hold in the same late step
  EXPECT_FLOAT_EQ(camera.yaw(), 5);
  drag(3, 3);
  drag(3, 3);
  EXPECT_FLOAT_EQ(camera.yaw(), 5);
  EXPECT_FLOAT_EQ(camera.pitch(), 0);
  input.hold({});
  run();
  drag(1, -1);
  EXPECT_FLOAT_EQ(camera.yaw(), 10);
  EXPECT_FLOAT_EQ(camera.pitch(), 2.4f);
}

TEST_F(Orbit, WithoutATargetTheCameraStaysButZoomAndFreezeStillWork) {
  camera.target_Car = nullptr;
  cameraNode.setPosition({7, 8, 9});
  input.hold({Key::RightShift});
  input.scroll(1);
  input.move({50, 50});
  run();
  EXPECT_TRUE(near(cameraNode.position(), {7, 8, 9}));
  EXPECT_FLOAT_EQ(camera.distance, 5);
  EXPECT_FLOAT_EQ(camera.yaw(), 0);
  camera.target_Car = &target;  // frozen: a drag does not turn it
  drag(2, 0);
  EXPECT_FLOAT_EQ(camera.yaw(), 0);
  EXPECT_TRUE(near(cameraNode.position(), orbitPoint(0, 0, 5)));
}

struct ClampCase {
  float angle, expected;
};

TEST(ClampAngle, WrapsAtMostOnceThenClamps) {
  const ClampCase cases[] = {{10, 10},  {-400, -30}, {-370, -10}, {370, 10},
                             {800, 85}, {-800, -30}, {-30, -30},  {100, 85}};
  for (const ClampCase& c : cases)
    EXPECT_FLOAT_EQ(CameraTractor::ClampAngle(c.angle, -30, 85), c.expected) << c.angle;
  // With room to spare the single wrap shows: two turns out comes back one turn only.
  EXPECT_FLOAT_EQ(CameraTractor::ClampAngle(800, -1000, 1000), 440);
  EXPECT_FLOAT_EQ(CameraTractor::ClampAngle(-800, -1000, 1000), -440);
}

}  // namespace
}  // namespace furrow::test
