#include "tractor/hydraulics/ClampedJoint.h"

#include <ostream>
#include <string>
#include <vector>

#include "HydraulicsRig.h"

using namespace furrow;
using furrow::test::sameRotation;

namespace {

constexpr Key kA = Key::J;       // direction key A
constexpr Key kB = Key::K;       // direction key B
constexpr Key kSelect = Key::L;  // the joint's select key

// A machine's fields for one joint, as the tractor names them. Speed 10 deg/s at 0.1 s per
// frame makes each step exactly one degree.
class ClampedJointTest : public test::HydraulicsRig {
 protected:
  Node* Arrow_Rotate = nullptr;
  RotAxis myRotAxis = XAxis;
  float Arrow_RotateSpeed = 10;
  float minValue = 0, maxValue = 90;
  Vec3 myRotation{0, 0, 0};
  bool arronRot = true;
  bool Arrow_RotC = true;

  ClampedJoint joint() {
    return {.node = Arrow_Rotate,
            .axis = myRotAxis,
            .speed = Arrow_RotateSpeed,
            .minValue = minValue,
            .maxValue = maxValue,
            .angles = myRotation,
            .increasing = arronRot,
            .enabled = &Arrow_RotC};
  }
  // A joint that starts from its node and is driven by the key pair every frame step.
  void driveByKeys(Vec3 authored, bool fromNode = true) {
    Arrow_Rotate = &node("Arrow_Rotate", authored);
    if (fromNode) probe.onStart = [this] { joint().initFromNode(); };
    probe.onFrame = [this] { joint().keyPair(input(), kA, kB, kSelect); };
  }
};

struct KeyFrame {
  std::vector<Key> held;
  float angle;  // x after the frame, degrees
  bool flag;    // direction flag after the frame
};
struct KeyCase {
  const char* name;
  std::vector<KeyFrame> frames;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

// Start at 45 degrees with the flag true; every step is one degree.
const KeyCase kKeyCases[] = {
    {"SwitchingKeysStepsOnceTheOldWay",
     {{{kA, kSelect}, 46, true}, {{kB, kSelect}, 47, false}, {{kB, kSelect}, 46, false}}},
    {"BothDirectionKeysMoveAsKeyA",
     {{{kB, kSelect}, 46, false}, {{kA, kB, kSelect}, 45, true}, {{kA, kB, kSelect}, 46, true}}},
    {"SelectOrDirectionAloneDoNothing",
     {{{kB, kSelect}, 46, false},
      {{kSelect}, 46, false},
      {{kA}, 46, false},
      {{kB}, 46, false},
      {{}, 46, false}}},
    {"HeldKeysMoveEveryFrame",
     {{{kA, kSelect}, 46, true}, {{kA, kSelect}, 47, true}, {{kA, kSelect}, 48, true}}},
};

class ClampedJointKeys : public ClampedJointTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ClampedJointKeys, FollowsTheKeys) {
  driveByKeys(Vec3(45, 0, 0));
  int n = 0;
  for (const KeyFrame& f : GetParam().frames) {
    frame(f.held);
    ++n;
    EXPECT_NEAR(myRotation.x, f.angle, 1e-3) << "frame " << n;
    EXPECT_EQ(arronRot, f.flag) << "frame " << n;
    EXPECT_TRUE(sameRotation(Arrow_Rotate->localRotation(), fromEuler(myRotation)))
        << "frame " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(, ClampedJointKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& p) { return std::string(p.param.name); });

// One step from the authored pose: which angle the clamp gives and what the node shows.
struct StepCase {
  const char* name;
  Vec3 authored;  // the node's Euler angles in the scene
  bool fromNode;  // start angles read from the node, or (0, 0, 0)
  int axis;
  float minValue, maxValue;
  bool increasing;
  Vec3 angles;  // after the step; the node shows exactly these
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

const StepCase kStepCases[] = {
    // Authored -10 reads back as 350, which lies above the limits: it lands on the maximum.
    {"NegativeAuthoredAngleReadsAbove", {-10, 0, 0}, true, XAxis, -20, 20, true, {20, 0, 0}},
    {"BelowTheLimitsSnapsToMin", {5, 0, 0}, true, XAxis, 10, 20, false, {10, 0, 0}},
    {"InsideTheLimitsMovesOneStep", {15, 0, 0}, true, XAxis, 10, 20, false, {14, 0, 0}},
    {"MinAboveMaxGivesMinBelowIt", {20, 0, 0}, true, XAxis, 30, 10, true, {30, 0, 0}},
    {"MinAboveMaxGivesMaxOtherwise", {40, 0, 0}, true, XAxis, 30, 10, true, {10, 0, 0}},
    {"YAxisMovesOnlyY", {0, 30, 0}, true, YAxis, 0, 90, true, {0, 31, 0}},
    {"ZAxisFromZero", {10, 20, 30}, false, ZAxis, -90, 90, false, {0, 0, -1}},
    // Zero-start members snap their node to the moving angle alone.
    {"ZeroStartSnapsTheOtherAngles", {10, 20, 30}, false, XAxis, -5, 5, true, {1, 0, 0}},
    {"ClampHoldingStillStillWrites", {10, 20, 30}, false, XAxis, 0, 0, true, {0, 0, 0}},
    {"AxisOutOfRangeMovesNothing", {0, 40, 0}, true, 3, 0, 10, true, {0, 40, 0}},
    {"NegativeAxisMovesNothing", {10, 20, 30}, false, -1, 0, 10, true, {0, 0, 0}},
};

class ClampedJointStep : public ClampedJointTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ClampedJointStep, ClampsAndWrites) {
  const StepCase& c = GetParam();
  myRotAxis = static_cast<RotAxis>(c.axis);
  minValue = c.minValue;
  maxValue = c.maxValue;
  arronRot = c.increasing;
  driveByKeys(c.authored, c.fromNode);
  frame({c.increasing ? kA : kB, kSelect});
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(myRotation[i], c.angles[i], 1e-3) << "component " << i;
  EXPECT_TRUE(sameRotation(Arrow_Rotate->localRotation(), fromEuler(c.angles)));
}

INSTANTIATE_TEST_SUITE_P(, ClampedJointStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ClampedJointTest, DisabledJointFollowsTheKeysWithItsFlagOnly) {
  Arrow_RotC = false;
  driveByKeys(Vec3(45, 0, 0));
  frame();
  Arrow_Rotate->setLocalEulerAngles(Vec3(0, 60, 0));  // anything but the joint's angles
  const Quat untouched = Arrow_Rotate->localRotation();

  frame({kB, kSelect});
  EXPECT_FALSE(arronRot);
  frame({kA, kSelect});
  EXPECT_TRUE(arronRot);
  EXPECT_NEAR(myRotation.x, 45, 1e-3);
  EXPECT_TRUE(sameRotation(Arrow_Rotate->localRotation(), untouched));

  Arrow_RotC = true;  // the forks are on the loader now
  frame({kA, kSelect});
  EXPECT_NEAR(myRotation.x, 46, 1e-3);
  EXPECT_TRUE(sameRotation(Arrow_Rotate->localRotation(), fromEuler(46, 0, 0)));
}

TEST_F(ClampedJointTest, MissingNodeIsSkipped) {
  probe.onFrame = [this] { joint().keyPair(input(), kA, kB, kSelect); };
  frame({kA, kSelect});
  EXPECT_EQ(myRotation, Vec3(0));
  EXPECT_TRUE(arronRot);
}

// Trailer_5's pair: limits that are not mirror images, so the right half stops first.
class MirroredPairTest : public test::HydraulicsRig {
 protected:
  Node* left = &node("Arrow_Rotate_5L", Vec3(0, 30, 0));
  Node* right = &node("Arrow_Rotate_5R", Vec3(0, 30, 0));
  Vec3 leftAngles{0, 0, 0}, rightAngles{0, 0, 0};
  bool arronRot_5 = true;

  MirroredJointPair pair() {
    return {.left = left,
            .right = right,
            .axis = XAxis,
            .speed = 10,
            .minLeft = -10,
            .maxLeft = 10,
            .minRight = -2,
            .maxRight = 10,
            .leftAngles = leftAngles,
            .rightAngles = rightAngles,
            .increasing = arronRot_5};
  }
};

TEST_F(MirroredPairTest, HalvesMoveOppositeWaysWithinTheirOwnLimits) {
  probe.onFrame = [this] { pair().keyPair(input(), kA, kB, kSelect); };
  const float expected[][2] = {{1, -1}, {2, -2}, {3, -2}, {4, -2}};
  for (auto [l, r] : expected) {
    frame({kA, kSelect});
    EXPECT_NEAR(leftAngles.x, l, 1e-3);
    EXPECT_NEAR(rightAngles.x, r, 1e-3);
  }
  EXPECT_TRUE(sameRotation(left->localRotation(), fromEuler(4, 0, 0)));
  EXPECT_TRUE(sameRotation(right->localRotation(), fromEuler(-2, 0, 0)));

  frame({kB, kSelect});  // one more step the old way
  EXPECT_NEAR(leftAngles.x, 5, 1e-3);
  EXPECT_FALSE(arronRot_5);
  frame({kB, kSelect});
  EXPECT_NEAR(leftAngles.x, 4, 1e-3);
  EXPECT_NEAR(rightAngles.x, -1, 1e-3);
  EXPECT_EQ(leftAngles.y, 0);
  EXPECT_EQ(rightAngles.z, 0);
}

}  // namespace
