// The backhoe: its joints on the shared direction keys, the swivel, the end pair, the rams and
// the loose object's kinematic switch.

#include <vector>

#include "ImplementsFixture.h"
#include "implements/LoaderBack.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

constexpr Key kA = Key::I, kB = Key::K;
constexpr Key kPawFL = Key::Alpha1, kPawFR = Key::Alpha2, kSwivel = Key::Alpha3,
              kArm1 = Key::Alpha4, kArm2 = Key::Alpha5, kEnd = Key::Alpha6;

class Backhoe : public ImplementsTest {
 protected:
  // Joints at 10 degrees per second (one per frame), the swivel at 90.
  Backhoe() {
    hoe.pawFL.node = &pawFL;
    hoe.pawFR.node = &pawFR;
    hoe.Arrow_0 = &swivel;
    hoe.arm1.node = &arm1;
    hoe.arm2.node = &arm2;
    hoe.endPair.left = &endL;
    hoe.endPair.right = &endR;
    hoe.pawFL.minValue = hoe.pawFR.minValue = hoe.arm1.minValue = hoe.arm2.minValue = -3;
    hoe.pawFL.maxValue = hoe.pawFR.maxValue = hoe.arm1.maxValue = hoe.arm2.maxValue = 3;
    hoe.Speed_Paw = 10;
    hoe.SpeedRot_Arrow = 10;
    hoe.SpeedRot = 90;
    hoe.Arrow_Rotate_keyA_Paw_FL = kA;
    hoe.Arrow_Rotate_keyB_Paw_FL = kB;
    hoe.pawFL.select = kPawFL;
    hoe.pawFR.select = kPawFR;
    hoe.Arrow_Rotate0_key = kSwivel;
    hoe.arm1.select = kArm1;
    hoe.arm2.select = kArm2;
    hoe.endPair.select = kEnd;
    hoe.endPair.minLeft = -10;
    hoe.endPair.maxLeft = 10;
    hoe.endPair.minRight = -2;
    hoe.endPair.maxRight = 10;
    scene().settings().gravity = Vec3(0);
  }

  Node& root = node("Backhoe");
  Node& pawFL = node("Paw FL", &root);
  Node& pawFR = node("Paw FR", &root);
  Node& swivel = node("Swivel", &root);
  Node& arm1 = node("Boom", &swivel);
  Node& arm2 = node("Stick", &arm1);
  Node& endL = node("Bucket L", &arm2);
  Node& endR = node("Bucket R", &arm2);
  LoaderBack& hoe = root.addComponent<LoaderBack>();
};

struct JointCase {
  const char* name;
  std::vector<Key> held;
  Node* joint;
  Vec3 expected;  // Euler angles after two frames
};

TEST_F(Backhoe, EachJointGrowsWithItsOwnDirectionKeyAndTheFirstBranchWins) {
  const JointCase cases[] = {
      {"left paw grows with A", {kA, kPawFL}, &pawFL, {0, 0, 2}},
      {"left paw falls with B", {kB, kPawFL}, &pawFL, {0, 0, 2}},  // old way once
      {"right paw grows with B", {kB, kPawFR}, &pawFR, {0, 0, 2}},
      {"both keys: right paw grows", {kA, kB, kPawFR}, &pawFR, {0, 0, 3}},
      {"first arm grows with B", {kB, kArm1}, &arm1, {2, 0, 0}},
      {"first arm falls with A", {kA, kArm1}, &arm1, {2, 0, 0}},
      {"first arm, then down", {kA, kArm1}, &arm1, {0, 0, 0}},
      {"second arm grows with B", {kB, kArm2}, &arm2, {2, 0, 0}},
      {"both keys: second arm grows", {kA, kB, kArm2}, &arm2, {3, 0, 0}},
  };
  // Cases run in order on one rig: each starts where the one before it left its joint.
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.name);
    holdFor(c.held, 2);
    EXPECT_TRUE(sameRotation(c.joint->localRotation(), fromEuler(c.expected)));
  }
}

TEST_F(Backhoe, AKeyAloneMovesNothing) {
  pawFL.setLocalEulerAngles({0, 0, 30});
  for (auto held : {std::vector<Key>{kA}, {kB}, {kA, kB}, {kPawFL, kPawFR, kArm1, kArm2, kEnd}}) {
    holdFor(held, 2);
    EXPECT_TRUE(sameRotation(pawFL.localRotation(), fromEuler(0, 0, 30)));
    EXPECT_TRUE(sameRotation(arm1.localRotation(), identityQuat()));
  }
}

TEST_F(Backhoe, JointsStartFromZeroAndSnapTheirOtherAxesTheFirstTimeTheyMove) {
  pawFL.setLocalEulerAngles({15, 40, 25});
  arm1.setLocalEulerAngles({25, 40, 15});
  holdFor({kA, kPawFL}, 1);
  holdFor({kB, kArm1}, 1);
  EXPECT_TRUE(sameRotation(pawFL.localRotation(), fromEuler(0, 0, 1)));
  EXPECT_TRUE(sameRotation(arm1.localRotation(), fromEuler(1, 0, 0)));
}

TEST_F(Backhoe, AJointAtItsLimitStaysAndIsRewrittenEveryFrame) {
  holdFor({kB, kArm2}, 6);
  EXPECT_TRUE(sameRotation(arm2.localRotation(), fromEuler(3, 0, 0)));
  arm2.setLocalEulerAngles({0, 90, 0});
  holdFor({kB, kArm2}, 1);
  EXPECT_TRUE(sameRotation(arm2.localRotation(), fromEuler(3, 0, 0)));
}

TEST_F(Backhoe, TheEndHalvesMoveOppositeWaysEachStoppingAtItsOwnLimit) {
  holdFor({kB, kEnd}, 4);  // left grows, right falls and stops at -2
  EXPECT_TRUE(sameRotation(endL.localRotation(), fromEuler(0, 0, 4)));
  EXPECT_TRUE(sameRotation(endR.localRotation(), fromEuler(0, 0, -2)));
  holdFor({kA, kEnd}, 1);  // reversed: one more step the old way
  EXPECT_TRUE(sameRotation(endL.localRotation(), fromEuler(0, 0, 5)));
  EXPECT_TRUE(sameRotation(endR.localRotation(), fromEuler(0, 0, -2)));
  holdFor({kA, kEnd}, 2);
  EXPECT_TRUE(sameRotation(endL.localRotation(), fromEuler(0, 0, 3)));
  EXPECT_TRUE(sameRotation(endR.localRotation(), fromEuler(0, 0, 0)));
}

TEST_F(Backhoe, TheSwivelTurnsAboutItsOwnUpWithoutLimit) {
  const Quat tilted = fromEuler(20, 0, 0);
  swivel.setLocalRotation(tilted);
  holdFor({kA, kSwivel}, 1);  // 9 degrees
  EXPECT_TRUE(sameRotation(swivel.localRotation(), tilted * angleAxis(9, kUp)));
  holdFor({kA, kB, kSwivel}, 1);  // both: the up-axis sense
  EXPECT_TRUE(sameRotation(swivel.localRotation(), tilted * angleAxis(18, kUp)));
  holdFor({kB, kSwivel}, 3);  // the swivel has no direction flag: it turns back at once
  EXPECT_TRUE(sameRotation(swivel.localRotation(), tilted * angleAxis(-9, kUp)));
  holdFor({kA, kSwivel}, 41);  // a full turn and a bit
  EXPECT_TRUE(sameRotation(swivel.localRotation(), tilted * angleAxis(360, kUp)));
}

TEST_F(Backhoe, EveryRamWithBothEndsIsAimedAndOneMissingEndSkipsOnlyItsRam) {
  Node* ends[12];
  for (int i = 0; i < 12; ++i) {
    ends[i] = &node("Ram End " + std::to_string(i), &root);
    ends[i]->setPosition({static_cast<float>(i % 2), 0, static_cast<float>(i)});
  }
  for (int i = 0; i < 6; ++i) hoe.rams[i] = {ends[2 * i], ends[2 * i + 1]};
  hoe.rams[2].b = nullptr;
  run();
  for (int pair = 0; pair < 6; ++pair) {
    SCOPED_TRACE(pair + 1);
    Node& a = *ends[2 * pair];
    Node& b = *ends[2 * pair + 1];
    if (pair == 2) {
      EXPECT_TRUE(sameRotation(a.rotation(), identityQuat()));
      continue;
    }
    const Vec3 ab = glm::normalize(b.position() - a.position());
    EXPECT_NEAR(glm::dot(a.forward(), ab), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(b.forward(), -ab), 1, 1e-5f);
  }
}

class LooseObject : public Backhoe {
 protected:
  LooseObject() {
    hoe.rig_Tractor = &tractor;
    hoe.Lable = &loose;
  }
  RigidBody& tractor = node("Tractor").addComponent<RigidBody>();
  RigidBody& loose = node("Log").addComponent<RigidBody>();
};

struct KinematicCase {
  const char* name;
  float tractorSpeed;
  bool kinematicBefore, kinematicAfter;
};

TEST_F(LooseObject, TheTractorsSpeedDecidesWhetherTheLooseObjectIsKinematic) {
  const KinematicCase cases[] = {
      {"standing still keeps kinematic", 0, true, true},
      {"standing still keeps physics-driven", 0, false, false},
      {"creeping makes it physics-driven", 0.05f, true, false},
      {"a crawl still counts as creeping", 1e-3f, true, false},
      {"moving makes it kinematic", 0.2f, false, true},
      {"moving keeps it kinematic", 5, true, true},
  };
  for (const KinematicCase& c : cases) {
    SCOPED_TRACE(c.name);
    loose.isKinematic = c.kinematicBefore;
    tractor.setVelocity({0, 0, c.tractorSpeed});
    run();
    EXPECT_EQ(loose.isKinematic, c.kinematicAfter);
  }
}

}  // namespace
}  // namespace furrow::test
