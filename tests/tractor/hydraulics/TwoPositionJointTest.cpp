#include "tractor/hydraulics/TwoPositionJoint.h"

#include <ostream>

#include "HydraulicsRig.h"

using namespace furrow;
using furrow::test::sameRotation;

namespace {

constexpr Key kLift = Key::G;

// The tractor's rear lift: two members toggled together, sharing one position flag, gliding in
// the late step. The arm is authored turned 90 degrees about y, so a swing taken in the world
// frame instead of the node's own would show.
class RearLiftTest : public test::HydraulicsRig {
 protected:
  Node* my_object = &node("my_object", Vec3(0, 90, 0));
  Node* my_object2 = &node("my_object2");
  Quat tRotation = identityQuat(), tRotation2 = identityQuat();
  float angelFB_A = 90, angelFB_B = 30;
  float smooth = kDefaultSmoothing;
  bool b = true;
  bool c = true;  // rear mode

  TwoPositionJoint arm() {
    return {.node = my_object,
            .target = tRotation,
            .swingAngle = angelFB_A,
            .axis = kSwingAxisLift,
            .smoothing = smooth};
  }
  TwoPositionJoint link() {
    return {.node = my_object2,
            .target = tRotation2,
            .swingAngle = angelFB_B,
            .axis = kSwingAxisLift,
            .smoothing = smooth};
  }
  void SetUp() override {
    probe.onStart = [this] {
      arm().start();
      link().start();
    };
    probe.onFrame = [this] {
      if (input().getKeyDown(kLift)) toggleIf(c, b, {arm(), link()});
    };
    probe.onLate = [this] {
      arm().glide(kDt);
      link().glide(kDt);
    };
  }
  void press() {
    frame({kLift});
    frame();
  }
};

TEST_F(RearLiftTest, ToggleSwingsBothMembersInTheirOwnFrame) {
  const Quat authored = my_object->localRotation();
  press();
  EXPECT_FALSE(b);
  EXPECT_TRUE(sameRotation(tRotation, authored * angleAxis(90, Vec3(-1, 0, 0))));
  EXPECT_FALSE(sameRotation(tRotation, angleAxis(90, Vec3(-1, 0, 0)) * authored));
  EXPECT_TRUE(sameRotation(tRotation2, angleAxis(30, Vec3(-1, 0, 0))));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(sameRotation(my_object->localRotation(), tRotation));
  EXPECT_TRUE(sameRotation(my_object2->localRotation(), tRotation2));
}

TEST_F(RearLiftTest, SecondToggleBeforeTheGlideEndsTurnsBack) {
  const Quat authored = my_object->localRotation();
  press();
  const float turned = angleBetween(my_object->localRotation(), authored);
  EXPECT_GT(turned, 1);
  EXPECT_LT(turned, 89);
  press();
  EXPECT_TRUE(b);
  EXPECT_TRUE(sameRotation(tRotation, authored));
  EXPECT_TRUE(sameRotation(tRotation2, identityQuat()));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_TRUE(sameRotation(my_object->localRotation(), authored));
}

TEST_F(RearLiftTest, GuardedOffToggleChangesNothing) {
  c = false;  // front mode: the rear lift keeps its position and flag
  press();
  EXPECT_TRUE(b);
  EXPECT_TRUE(sameRotation(tRotation, my_object->localRotation()));
  EXPECT_TRUE(sameRotation(tRotation2, identityQuat()));
}

// One glide of 90 degrees at 0.1 s per frame. The factor smoothing x 10 x dt of the remaining
// way is clamped to 1, so no smoothing ever carries the node past its target.
struct GlideCase {
  float smoothing;
  float firstFrame;  // degrees turned in the first frame, hand-computed from the nlerp
  friend void PrintTo(const GlideCase& c, std::ostream* os) { *os << "smoothing " << c.smoothing; }
};
class GlideTest : public test::HydraulicsRig, public ::testing::WithParamInterface<GlideCase> {
 protected:
  Node* lid = &node("my_object");
  Quat tRotation = identityQuat();
  bool a = true;
};

TEST_P(GlideTest, CoversItsShareOfTheWayAndNeverOvershoots) {
  TwoPositionJoint joint{.node = lid,
                         .target = tRotation,
                         .swingAngle = 90,
                         .axis = kSwingAxisLift,
                         .smoothing = GetParam().smoothing};
  probe.onStart = [&] {
    joint.start();
    toggle(a, {joint});
  };
  probe.onFrame = [&] { joint.glide(kDt); };
  frame();
  // Factor 0.3: w = 1 - 0.3 (1 - cos 45) = 0.91213, x = 0.3 sin 45 = 0.21213,
  // angle = 2 atan(0.21213 / 0.91213) = 26.18 degrees.
  EXPECT_NEAR(angleBetween(lid->localRotation(), identityQuat()), GetParam().firstFrame, 0.02);
  float left = angleBetween(lid->localRotation(), tRotation);
  for (int i = 0; i < 30; ++i) {
    frame();
    const float now = angleBetween(lid->localRotation(), tRotation);
    EXPECT_LE(now, left + 1e-3f);
    EXPECT_LE(angleBetween(lid->localRotation(), identityQuat()), 90.01f);
    left = now;
  }
}

INSTANTIATE_TEST_SUITE_P(Smoothing, GlideTest,
                         ::testing::Values(GlideCase{0.3f, 26.18f}, GlideCase{1.0f, 90},
                                           GlideCase{5.0f, 90}));

TEST(TwoPositionJoint, NeedleSwingsAboutItsOwnZ) {
  Quat target = fromEuler(0, 0, 10);
  TwoPositionJoint needle{
      .node = nullptr, .target = target, .swingAngle = 45, .axis = kSwingAxisNeedle};
  bool position = true;
  toggle(position, {needle});
  EXPECT_TRUE(sameRotation(target, fromEuler(0, 0, 55)));
  needle.glide(0.1f);  // no node: nothing to move, no error
}

}  // namespace
