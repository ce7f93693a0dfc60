// The free camera: speed keys, looking with the right mouse button, flying along its own axes.

#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "platform/physics/RigidBody.h"
#include "scenery/FreeflightCamera.h"

using namespace furrow;
using furrow::testing::SceneryTest;

namespace {

constexpr float kStep = Time::kDefaultFixedStep;

class FreeCamera : public SceneryTest {
 protected:
  FreeCamera()
      : parent(scene().createNode("Rig")),
        node(scene().createNode("Free Camera", &parent)),
        cam(node.addComponent<FreeflightCamera>()) {
    // Turned parent: movement must be measured in the parent's space, not the world's.
    parent.setLocalEulerAngles(Vec3(0, 45, 0));
    frame();  // start step
  }

  // One frame with exactly one physics step.
  void frame() { engine.runFrame(kStep); }
  void press(Key k) {
    input.key(k, true);
    frame();
    input.key(k, false);
    frame();
  }

  Node& parent;
  Node& node;
  FreeflightCamera& cam;
};

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

}  // namespace

TEST_F(FreeCamera, SpeedKeysStepByTwoAndStopAtZero) {
  for (int i = 0; i < 6; ++i) press(Key::Keypad5);
  EXPECT_EQ(cam.speedNormal, 0);
  press(Key::Keypad8);
  EXPECT_EQ(cam.speedNormal, 2);
  // A press counts once per physics step of its frame: twice here, none in a frame with none.
  input.key(Key::Keypad8, true);
  engine.runFrame(2 * kStep);
  EXPECT_EQ(cam.speedNormal, 6);
  input.key(Key::Keypad8, false);
  frame();
  input.key(Key::Keypad8, true);
  engine.runFrame(kStep / 4);
  EXPECT_EQ(cam.speedNormal, 6);
}

TEST_F(FreeCamera, DragStartsFromLevelPitchKeepsHeadingAndStopsShortOfStraightUpOrDown) {
  node.setLocalEulerAngles(Vec3(30, 70, 0));  // the scene's pitch is not taken over
  input.mouseButton(1, true);
  frame();
  EXPECT_NEAR(node.localEulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(node.localEulerAngles().y, 70, 1e-3f);

  input.axis(Axis::MouseX, 2.0f);  // 10 degrees of yaw per step
  input.axis(Axis::MouseY, 1.0f);  // 5 degrees up per step
  frame();
  EXPECT_NEAR(node.localEulerAngles().y, 80, 1e-3f);
  EXPECT_NEAR(cam.pitch(), 5, 1e-4f);
  EXPECT_GT(node.forward().y, 0) << "positive pitch looks up";

  input.axis(Axis::MouseX, 0.0f);
  input.axis(Axis::MouseY, 100.0f);
  frame();
  EXPECT_EQ(cam.pitch(), FreeflightCamera::kPitchLimit);
  EXPECT_NEAR(node.forward().y, std::sin(89.5f * kDegToRad), 1e-4f);
  input.axis(Axis::MouseY, -1000.0f);
  frame();
  EXPECT_EQ(cam.pitch(), -FreeflightCamera::kPitchLimit);
  EXPECT_NEAR(node.forward().y, -std::sin(89.5f * kDegToRad), 1e-4f);

  // Without the button the pointer does nothing.
  input.mouseButton(1, false);
  input.axis(Axis::MouseY, 1.0f);
  input.axis(Axis::MouseX, 1.0f);
  frame();
  EXPECT_EQ(cam.pitch(), -FreeflightCamera::kPitchLimit);
  EXPECT_NEAR(node.localEulerAngles().y, 80, 1e-2f);  // read back close to the pole
}

TEST_F(FreeCamera, FliesAlongItsOwnAxesInItsParentsSpace) {
  node.setLocalEulerAngles(Vec3(0, 90, 0));  // local forward is the parent's +x
  struct Case {
    float v, h;
    bool shift;
    float speedNormal;
    Vec3 localStep;  // expected change of local position in one physics step
  };
  const Case cases[] = {
      {1, 0, false, 10, {10 * kStep, 0, 0}},
      {-0.5f, 0, false, 10, {-5 * kStep, 0, 0}},
      {0, 1, false, 10, {0, 0, -10 * kStep}},         // right of a camera facing +x is -z
      {1, 1, true, 0, {50 * kStep, 0, -50 * kStep}},  // LeftShift: fast even when normal is 0
      {0, 0, true, 10, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v << " " << c.h << " " << c.shift);
    cam.speedNormal = c.speedNormal;
    input.axis(Axis::Vertical, c.v);
    input.axis(Axis::Horizontal, c.h);
    input.key(Key::LeftShift, c.shift);
    frame();
    Vec3 before = node.localPosition();
    frame();
    expectNear(node.localPosition() - before, c.localStep);
  }
}

TEST_F(FreeCamera, PausedGameNeitherMovesNorTurns) {
  input.axis(Axis::Vertical, 1.0f);
  input.mouseButton(1, true);
  input.axis(Axis::MouseX, 1.0f);
  engine.time().setTimeScale(0);
  Vec3 before = node.localPosition();
  Quat turned = node.localRotation();
  for (int i = 0; i < 5; ++i) frame();
  expectNear(node.localPosition(), before);
  EXPECT_LT(angleBetween(node.localRotation(), turned), 1e-4f);
}

TEST_F(FreeCamera, BodyOfTheCameraNeverTurns) {
  Node& other = scene().createNode("Bumping Camera");
  auto& body = other.addComponent<RigidBody>();
  other.addComponent<FreeflightCamera>();
  frame();
  EXPECT_TRUE(body.freezeRotationX && body.freezeRotationY && body.freezeRotationZ);
}
