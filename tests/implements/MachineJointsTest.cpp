// What the multi-function implement and the backhoe share, one table row per actuator: every
// clamped joint turns about its own fixed axis from zero, grows with its own direction key and
// stops at its limits; every mirrored pair moves its halves opposite ways, each within its own
// limits; every swivel turns about its own up without limit; every ram with both halves is aimed.

#include <string>
#include <vector>

#include "ImplementsFixture.h"
#include "implements/LoaderBack.h"
#include "implements/Trailer_5.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

// The implement's direction keys and select keys, then the backhoe's: none shared.
constexpr Key kUpKey = Key::UpArrow, kDown = Key::DownArrow;
constexpr Key kI = Key::I, kK = Key::K;

// Both machines in one scene: joints at 10 degrees per second (one a frame) within [-3, 3],
// mirrored pairs' right halves within [-1, 3], swivels at 90 degrees per second.
class Machines : public ImplementsTest {
 protected:
  Machines() {
    scene().settings().gravity = Vec3(0);
    implement.gear.rbT = &implementBody;
    implement.gear.centerOffMass = &implementRoot;
    implement.joint0.Arrow_RotateSpeed = 10;
    implement.joint0.Arrow_Rotate_keyA = kUpKey;
    implement.joint0.Arrow_Rotate_keyB = kDown;
    implement.joint0.Arrow_Rotate = &part("Joint 0", implementRoot);
    implement.joint0.Arrow_Rotate_keyA_B = Key::Alpha1;
    implement.joint0.minValue = -3;
    implement.joint0.maxValue = 3;
    const Key implementSelects[] = {Key::Alpha2, Key::Alpha3, Key::Alpha4};
    SelectedJoint* implementJoints[] = {&implement.joint1, &implement.joint2, &implement.joint4};
    for (int i = 0; i < 3; ++i)
      limit(*implementJoints[i], part("Joint " + std::to_string(i), implementRoot),
            implementSelects[i]);
    pair(implement.pair5, implementRoot, Key::Alpha5);
    implement.targetRot = &part("Turntable", implementRoot);
    implement.key_AB_6 = Key::Alpha6;
    implement.SpeedRot = 90;

    hoe.Arrow_Rotate_keyA_Paw_FL = kI;
    hoe.Arrow_Rotate_keyB_Paw_FL = kK;
    hoe.Speed_Paw = 10;
    hoe.SpeedRot_Arrow = 10;
    limit(hoe.pawFL, part("Paw FL", hoeRoot), Key::Keypad1);
    limit(hoe.pawFR, part("Paw FR", hoeRoot), Key::Keypad2);
    limit(hoe.arm1, part("Boom", hoeRoot), Key::Keypad3);
    limit(hoe.arm2, part("Stick", hoeRoot), Key::Keypad4);
    pair(hoe.endPair, hoeRoot, Key::Keypad5);
    hoe.Arrow_0 = &part("Swivel", hoeRoot);
    hoe.Arrow_Rotate0_key = Key::Keypad6;
    hoe.SpeedRot = 90;
  }

  Node& part(const std::string& name, Node& parent) { return node(name, &parent); }
  void limit(SelectedJoint& j, Node& n, Key select) {
    j.node = &n;
    j.select = select;
    j.minValue = -3;
    j.maxValue = 3;
  }
  void pair(SelectedPair& p, Node& parent, Key select) {
    p.left = &part("Left half", parent);
    p.right = &part("Right half", parent);
    p.select = select;
    p.minLeft = -3;
    p.maxLeft = 3;
    p.minRight = -1;
    p.maxRight = 3;
  }

  Node& implementRoot = node("Implement");
  RigidBody& implementBody = implementRoot.addComponent<RigidBody>();
  Trailer_5& implement = implementRoot.addComponent<Trailer_5>();
  Node& hoeRoot = node("Backhoe");
  LoaderBack& hoe = hoeRoot.addComponent<LoaderBack>();
};

// Euler angles with `degrees` on the given axis and zero on the others.
Vec3 on(RotAxis axis, float degrees) {
  Vec3 e(0);
  e[axis] = degrees;
  return e;
}

struct JointRow {
  const char* name;
  Node* node;
  RotAxis axis;
  Key select, grows, falls;
};

TEST_F(Machines, EveryJointTurnsAboutItsAxisFromZeroGrowsWithItsKeyAndStopsAtItsLimits) {
  const JointRow rows[] = {
      {"implement joint 0", implement.joint0.Arrow_Rotate, YAxis, Key::Alpha1, kUpKey, kDown},
      {"implement joint 1", implement.joint1.node, XAxis, Key::Alpha2, kUpKey, kDown},
      {"implement joint 2", implement.joint2.node, XAxis, Key::Alpha3, kUpKey, kDown},
      {"implement joint 4", implement.joint4.node, XAxis, Key::Alpha4, kUpKey, kDown},
      {"backhoe left paw", hoe.pawFL.node, ZAxis, Key::Keypad1, kI, kK},
      {"backhoe right paw", hoe.pawFR.node, ZAxis, Key::Keypad2, kK, kI},
      {"backhoe boom", hoe.arm1.node, XAxis, Key::Keypad3, kK, kI},
      {"backhoe stick", hoe.arm2.node, XAxis, Key::Keypad4, kK, kI},
  };
  for (const JointRow& r : rows) {
    SCOPED_TRACE(r.name);
    Node& n = *r.node;
    n.setLocalEulerAngles(Vec3(30, 40, 25));  // authored off zero: the other axes snap to 0
    holdFor({r.grows, r.select}, 2);
    EXPECT_TRUE(sameRotation(n.localRotation(), fromEuler(on(r.axis, 2))));
    holdFor({r.grows, r.falls, r.select}, 5);  // both keys: the growing one wins; held at 3
    EXPECT_TRUE(sameRotation(n.localRotation(), fromEuler(on(r.axis, 3))));
    n.setLocalEulerAngles(Vec3(0, 90, 0));  // at the limit the node is still rewritten
    holdFor({r.falls, r.select}, 2);        // reversing: one more step up (held), then down
    EXPECT_TRUE(sameRotation(n.localRotation(), fromEuler(on(r.axis, 2))));
    holdFor({r.falls}, 2);   // a direction key alone moves nothing
    holdFor({r.select}, 2);  // nor a select key alone
    EXPECT_TRUE(sameRotation(n.localRotation(), fromEuler(on(r.axis, 2))));
    holdFor({}, 1);
  }
}

TEST_F(Machines, AJointWhoseLimitsLeaveOutZeroLandsOnTheNearerLimitFirst) {
  implement.joint4.minValue = 1;
  hoe.arm1.maxValue = -2;
  hoe.arm1.minValue = -3;
  holdFor({kDown, Key::Alpha4, kI, Key::Keypad3}, 1);
  EXPECT_TRUE(sameRotation(implement.joint4.node->localRotation(), fromEuler(1, 0, 0)));
  EXPECT_TRUE(sameRotation(hoe.arm1.node->localRotation(), fromEuler(-2, 0, 0)));
}

struct PairRow {
  const char* name;
  SelectedPair* pair;
  RotAxis axis;
  Key select, leftGrows, rightGrows;
};

TEST_F(Machines, MirroredHalvesMoveOppositeWaysEachWithinItsOwnLimits) {
  const PairRow rows[] = {
      {"implement pair 5", &implement.pair5, XAxis, Key::Alpha5, kUpKey, kDown},
      {"backhoe end pair", &hoe.endPair, ZAxis, Key::Keypad5, kK, kI},
  };
  for (const PairRow& r : rows) {
    SCOPED_TRACE(r.name);
    holdFor({r.leftGrows, r.select}, 3);  // the right half stops at -1
    EXPECT_TRUE(sameRotation(r.pair->left->localRotation(), fromEuler(on(r.axis, 3))));
    EXPECT_TRUE(sameRotation(r.pair->right->localRotation(), fromEuler(on(r.axis, -1))));
    holdFor({r.rightGrows, r.select}, 3);  // one more step the old way, then back
    EXPECT_TRUE(sameRotation(r.pair->left->localRotation(), fromEuler(on(r.axis, 1))));
    EXPECT_TRUE(sameRotation(r.pair->right->localRotation(), fromEuler(on(r.axis, 1))));
    holdFor({}, 1);
  }
}

struct SwivelRow {
  const char* name;
  Node* node;
  Key select, turns, turnsBack;
};

TEST_F(Machines, EverySwivelTurnsAboutItsOwnUpWithoutLimit) {
  const SwivelRow rows[] = {
      {"implement turntable", implement.targetRot, Key::Alpha6, kUpKey, kDown},
      {"backhoe swivel", hoe.Arrow_0, Key::Keypad6, kI, kK},
  };
  for (const SwivelRow& r : rows) {
    SCOPED_TRACE(r.name);
    Node& s = *r.node;
    const Quat authored = fromEuler(20, 0, 10);
    s.setLocalRotation(authored);
    holdFor({r.turns, r.select}, 10);  // 9 degrees a frame
    EXPECT_TRUE(sameRotation(s.localRotation(), authored * angleAxis(90, kUp)));
    holdFor({r.turns, r.turnsBack, r.select}, 1);  // both keys: the first way
    EXPECT_TRUE(sameRotation(s.localRotation(), authored * angleAxis(99, kUp)));
    holdFor({r.turns, r.select}, 29);  // a full turn and on
    EXPECT_TRUE(sameRotation(s.localRotation(), authored));
    holdFor({r.turnsBack, r.select}, 5);  // no direction flag: it turns back at once
    EXPECT_TRUE(sameRotation(s.localRotation(), authored * angleAxis(-45, kUp)));
    holdFor({}, 1);
  }
}

struct RamRow {
  const char* name;
  Ram* rams;
  int count;
  Node* root;
};

// Each machine's rams aim their own two halves; one ram lacks a half and is the only one skipped.
TEST_F(Machines, EveryRamWithBothHalvesIsAimedAndAMissingHalfSkipsOnlyItsRam) {
  const RamRow rows[] = {
      {"implement", implement.rams, 4, &implementRoot},
      {"backhoe", hoe.rams, 6, &hoeRoot},
  };
  for (const RamRow& r : rows) {
    for (int i = 0; i < 2 * r.count; ++i) {
      Node& n = node(std::string(r.name) + " ram half " + std::to_string(i), r.root);
      n.setPosition({static_cast<float>(i % 2), static_cast<float>(i), static_cast<float>(i)});
      (i % 2 ? r.rams[i / 2].b : r.rams[i / 2].a) = &n;
    }
    r.rams[1].b = nullptr;
  }
  run();
  for (const RamRow& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(sameRotation(r.rams[1].a->rotation(), identityQuat()));
    for (int i = 0; i < r.count; ++i) {
      if (i == 1) continue;
      SCOPED_TRACE(i);
      Node& a = *r.rams[i].a;
      Node& b = *r.rams[i].b;
      const Vec3 ab = glm::normalize(b.position() - a.position());
      EXPECT_NEAR(glm::dot(a.forward(), ab), 1, 1e-5f);
      EXPECT_NEAR(glm::dot(b.forward(), -ab), 1, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace furrow::test
