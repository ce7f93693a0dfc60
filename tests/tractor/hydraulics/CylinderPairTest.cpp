#include "tractor/hydraulics/CylinderPair.h"

#include "HydraulicsRig.h"

using namespace furrow;
using furrow::test::sameRotation;

namespace {

bool near(Vec3 a, Vec3 b) {
  return glm::length(a - b) < 1e-4f;
}

// Two rams aimed in the late step; the first one has lost its rod.
class CylinderPairTest : public test::HydraulicsRig {
 protected:
  Node* lpisA_LiftBack = &node("lpisA_LiftBack", Vec3(0, 0, 30));
  Node* lpisB_LiftBack = nullptr;
  Node* LipisA = &node("LipisA", Vec3(0, 0, 30));   // rolled: up (-0.5, 0.866, 0)
  Node* LipisB = &node("LipisB", Vec3(0, 0, -45));  // rolled: up (0.707, 0.707, 0)

  void SetUp() override {
    LipisB->setLocalPosition(Vec3(0, 0, 10));
    probe.onLate = [this] {
      aimCylinderPair(lpisA_LiftBack, lpisB_LiftBack);
      aimCylinderPair(LipisA, LipisB);
    };
  }
};

TEST_F(CylinderPairTest, HalvesFaceEachOtherKeepingTheirOwnUp) {
  const Vec3 upA = LipisA->up(), upB = LipisB->up();
  frame();
  EXPECT_TRUE(near(LipisA->forward(), Vec3(0, 0, 1)));
  EXPECT_TRUE(near(LipisA->up(), upA));  // a world-up hint would have straightened it
  EXPECT_TRUE(near(LipisB->forward(), Vec3(0, 0, -1)));
  EXPECT_TRUE(near(LipisB->up(), upB));
  EXPECT_TRUE(near(LipisA->position(), Vec3(0, 0, 0)));
  EXPECT_TRUE(near(LipisB->position(), Vec3(0, 0, 10)));
}

TEST_F(CylinderPairTest, OffAxisPairPointsAlongTheLineBetweenThem) {
  LipisA->setLocalEulerAngles(Vec3(0));
  LipisB->setLocalEulerAngles(Vec3(0));
  LipisB->setLocalPosition(Vec3(3, 0, 4));
  frame();
  EXPECT_TRUE(near(LipisA->forward(), Vec3(0.6f, 0, 0.8f)));
  EXPECT_TRUE(near(LipisB->forward(), Vec3(-0.6f, 0, -0.8f)));
  EXPECT_TRUE(near(LipisA->up(), Vec3(0, 1, 0)));
}

TEST_F(CylinderPairTest, PairWithAMissingHalfIsSkipped) {
  const Quat before = lpisA_LiftBack->localRotation();
  frame();
  EXPECT_TRUE(sameRotation(lpisA_LiftBack->localRotation(), before));
  EXPECT_TRUE(near(LipisA->forward(), Vec3(0, 0, 1)));  // the other pair is still aimed
  aimCylinderPair(nullptr, LipisB);
  aimCylinderPair(nullptr, nullptr);
}

// A hidden half is left as it is; the shown one still faces it, and once shown it turns too.
TEST_F(CylinderPairTest, AHiddenHalfIsNotTurnedUntilShown) {
  const Quat hidden = LipisB->localRotation();
  LipisB->setActive(false);
  frame();
  EXPECT_TRUE(sameRotation(LipisB->localRotation(), hidden));
  EXPECT_TRUE(near(LipisA->forward(), Vec3(0, 0, 1)));
  LipisB->setActive(true);
  frame();
  EXPECT_TRUE(near(LipisB->forward(), Vec3(0, 0, -1)));
}

}  // namespace

// A ram on a machine: its barrel on the chassis, its rod on an arm. Driving the machine around
// leaves the halves where they were relative to each other, so they are not aimed again (their
// local turn stays bit for bit); swinging the arm, or showing a half again, aims them anew.
class RamOnAMachineTest : public test::HydraulicsRig {
 protected:
  Node& chassis = engine.scene().createNode("Chassis");
  Node& arm = engine.scene().createNode("Arm", &chassis);
  Node& barrel = engine.scene().createNode("Barrel", &chassis);
  Node& rod = engine.scene().createNode("Rod", &arm);
  Ram ram;

  void SetUp() override {
    ram.a = &barrel;
    ram.b = &rod;
    arm.setLocalPosition(Vec3(0, 0, 2));
    rod.setLocalPosition(Vec3(0, 1, 0));
    probe.onLate = [this] { ram.aim(engine.scene()); };
  }
};

TEST_F(RamOnAMachineTest, AimsOnlyWhenSomethingBetweenItsHalvesMoved) {
  frame();
  const Quat barrelAim = barrel.localRotation(), rodAim = rod.localRotation();
  EXPECT_TRUE(near(barrel.forward(), glm::normalize(Vec3(0, 1, 2))));

  chassis.setLocalPosition(Vec3(5, 0, 3));
  chassis.setLocalEulerAngles(Vec3(0, 70, 0));
  frame();
  EXPECT_EQ(barrel.localRotation(), barrelAim);
  EXPECT_EQ(rod.localRotation(), rodAim);
  EXPECT_TRUE(near(barrel.forward(), glm::normalize(rod.position() - barrel.position())));

  arm.setLocalEulerAngles(Vec3(-90, 0, 0));  // the rod swings from above the arm to behind it
  frame();
  EXPECT_TRUE(near(barrel.forward(), glm::normalize(rod.position() - barrel.position())));
  EXPECT_TRUE(near(rod.forward(), glm::normalize(barrel.position() - rod.position())));

  rod.setActive(false);
  frame();
  const Quat hidden = rod.localRotation();
  arm.setLocalEulerAngles(Vec3(0));
  frame();
  EXPECT_EQ(rod.localRotation(), hidden);  // a hidden half is left alone
  rod.setActive(true);
  frame();
  EXPECT_TRUE(near(rod.forward(), glm::normalize(barrel.position() - rod.position())));

  // The whole machine hidden (both halves): neither turns while the arm swings; shown, both aim.
  chassis.setActive(false);
  const Quat barrelHidden = barrel.localRotation(), rodHidden = rod.localRotation();
  arm.setLocalEulerAngles(Vec3(-90, 0, 0));
  frame();
  EXPECT_EQ(barrel.localRotation(), barrelHidden);
  EXPECT_EQ(rod.localRotation(), rodHidden);
  chassis.setActive(true);
  frame();
  EXPECT_TRUE(near(barrel.forward(), glm::normalize(rod.position() - barrel.position())));
  EXPECT_TRUE(near(rod.forward(), glm::normalize(barrel.position() - rod.position())));
}

// On a machine turned and scaled (evenly: aimed in the machine's frame; unevenly: in the
// world's) the halves turn as the world's aim turns them.
TEST_F(RamOnAMachineTest, OnATurnedScaledMachineTheAimIsTheWorlds) {
  for (Vec3 scale : {Vec3(2), Vec3(1, 2, 3)}) {
    SCOPED_TRACE(testing::Message() << "chassis scale y " << scale.y);
    chassis.setLocalScale(scale);
    chassis.setLocalEulerAngles(Vec3(20, 130, -35));
    arm.setLocalEulerAngles(Vec3(-40, 10, 0));
    barrel.setLocalEulerAngles(Vec3(0, 0, 25));  // an up of its own to keep
    const Quat barrelBefore = barrel.localRotation(), rodBefore = rod.localRotation();
    frame();
    const Quat barrelAim = barrel.localRotation(), rodAim = rod.localRotation();
    barrel.setLocalRotation(barrelBefore);
    rod.setLocalRotation(rodBefore);
    aimCylinderPair(&barrel, &rod);
    EXPECT_TRUE(sameRotation(barrelAim, barrel.localRotation(), 1e-5f));
    EXPECT_TRUE(sameRotation(rodAim, rod.localRotation(), 1e-5f));
  }
}

// A half moved to another parent (another machine, the world) is aimed from where it hangs now:
// the node holding both halves is found again, and with it what counts as a move between them.
TEST_F(RamOnAMachineTest, AHalfMovedToAnotherParentAimsFromItsNewPlace) {
  Node& other = engine.scene().createNode("Other machine");
  other.setLocalPosition(Vec3(0, 0, 8));
  frame();
  const auto facesEachOther = [this] {
    return near(barrel.forward(), glm::normalize(rod.position() - barrel.position())) &&
           near(rod.forward(), glm::normalize(barrel.position() - rod.position()));
  };
  rod.setParent(&other);  // no node holds both now: any move above either half aims
  frame();
  EXPECT_TRUE(facesEachOther());
  other.setLocalPosition(Vec3(3, 1, 8));
  frame();
  EXPECT_TRUE(facesEachOther());
  chassis.setLocalEulerAngles(Vec3(0, 50, 0));
  frame();
  EXPECT_TRUE(facesEachOther());

  rod.setParent(&arm);  // held by the chassis again: driving it aims nothing
  frame();
  EXPECT_TRUE(facesEachOther());
  const Quat barrelAim = barrel.localRotation(), rodAim = rod.localRotation();
  chassis.setLocalPosition(Vec3(-4, 0, 1));
  frame();
  EXPECT_EQ(barrel.localRotation(), barrelAim);
  EXPECT_EQ(rod.localRotation(), rodAim);
  EXPECT_TRUE(facesEachOther());
}
