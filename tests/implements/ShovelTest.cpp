// The shovel's joint and ram, driven by held keys through the real input.

#include "ImplementsFixture.h"
#include "implements/Shovel.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

// Drives the shovel's joint and ram frame by frame, comparing the angle the component keeps with
// the rotation it writes to the node. The constructor only fills in settings. The joint reads its
// start angle in the first frame that runs, so a test that needs another pose or axis sets it
// before that frame. Angle and direction then carry over from one holdFor call to the next within
// a test.
class ShovelRig : public ImplementsTest {
 protected:
  static constexpr Key kA = Key::R, kB = Key::F, kSelect = Key::Alpha7;

  // A joint about z at 10 degrees per second: one degree per frame.
  ShovelRig() {
    shovel.tilt.Arrow_Rotate = &joint;
    shovel.tilt.minValue = 0;
    shovel.tilt.maxValue = 5;
    shovel.tilt.Arrow_RotateSpeed = 10;
    shovel.tilt.Arrow_Rotate_keyA = kA;
    shovel.tilt.Arrow_Rotate_keyB = kB;
    shovel.tilt.Arrow_Rotate_keyA_B = kSelect;
    shovel.tilt.myRotAxis = Shovel::ZAxis;
  }
  float angle() { return shovel.angles().z; }

  // Declaration order matters here: the joint's node and the component are both made from body,
  // and the constructor uses all three.
  Node& body = node("Shovel");
  Node& joint = node("Pivot", &body);
  Shovel& shovel = body.addComponent<Shovel>();
};

TEST_F(ShovelRig, KeyAGrowsTheAngleUpToTheLimitAndTheNodeFollows) {
  holdFor({kA, kSelect}, 3);
  EXPECT_FLOAT_EQ(angle(), 3);
  EXPECT_TRUE(sameRotation(joint.localRotation(), fromEuler(0, 0, 3)));
  // Ten more steps would reach 13, so the limit of 5 is what stops it.
  holdFor({kA, kSelect}, 10);
  EXPECT_FLOAT_EQ(angle(), 5);
  EXPECT_TRUE(sameRotation(joint.localRotation(), fromEuler(0, 0, 5)));
}

TEST_F(ShovelRig, ReversingMakesOneMoreStepTheOldWay) {
  holdFor({kA, kSelect}, 2);
  // The first frame of key B still follows the last move and goes up, 2 to 3; the two frames after
  // it go down to 1.
  holdFor({kB, kSelect}, 1);
  EXPECT_FLOAT_EQ(angle(), 3);
  holdFor({kB, kSelect}, 2);
  EXPECT_FLOAT_EQ(angle(), 1);
  holdFor({kA, kB, kSelect}, 1);  // both: key A's branch, which still steps down once
  EXPECT_FLOAT_EQ(angle(), 0);
  holdFor({kA, kB, kSelect}, 1);
  EXPECT_FLOAT_EQ(angle(), 1);
}

TEST_F(ShovelRig, ASelectOrDirectionKeyAloneDoesNothing) {
  // Starting at 2, inside the range of 0 to 5, leaves room for a stray step either way to show.
  joint.setLocalEulerAngles({0, 0, 2});
  run();  // start: the joint reads its authored angle
  for (auto held : {std::vector<Key>{kSelect}, {kA}, {kB}, {kA, kB}}) {
    holdFor(held, 2);
    EXPECT_FLOAT_EQ(angle(), 2);
  }
  joint.setLocalEulerAngles({0, 0, 4});  // not rewritten while nothing moves it
  holdFor({kSelect}, 1);
  EXPECT_TRUE(sameRotation(joint.localRotation(), fromEuler(0, 0, 4)));
}

struct AuthoredCase {
  float authored, min, max, afterOneStep;
};

TEST_F(ShovelRig, AnAuthoredAngleIsReadInZeroTo360AndJumpsIntoRange) {
  const AuthoredCase cases[] = {
      {-10, -20, 20, 20},  // reads 350: above the range, so the top limit
      {10, -20, 20, 11},   // inside: one step on
      {30, 0, 20, 20},     // above
      {-100, 0, 20, 20},   // reads 260
  };
  for (const AuthoredCase& c : cases) {
    SCOPED_TRACE(c.authored);
    Node& j = node("Joint", &body);
    j.setLocalEulerAngles({0, 0, c.authored});
    // Each case needs a new shovel because the authored angle is read at the start and later
    // changes to the node are not picked up.
    Shovel& s = node("Another Shovel").addComponent<Shovel>();
    s.tilt.Arrow_Rotate = &j;
    s.tilt.minValue = c.min;
    s.tilt.maxValue = c.max;
    s.tilt.Arrow_RotateSpeed = 10;
    s.tilt.Arrow_Rotate_keyA = kA;
    s.tilt.Arrow_Rotate_keyB = kB;
    s.tilt.Arrow_Rotate_keyA_B = kSelect;
    s.tilt.myRotAxis = Shovel::ZAxis;
    holdFor({kA, kSelect}, 1);
    EXPECT_FLOAT_EQ(s.angles().z, c.afterOneStep);
    holdFor({}, 1);
    scene().destroy(j);
    scene().destroy(s.node());
  }
}

TEST_F(ShovelRig, AnAxisOutOfRangeMovesNothingButStillRewritesTheNode) {
  joint.setLocalEulerAngles({0, 0, 2});
  shovel.tilt.myRotAxis = static_cast<Shovel::RotAxis>(5);
  // This frame lets the joint read its start angle of 2 before the node is turned elsewhere. The
  // moving frame below then writes (0, 0, 2) over the 45 degrees about y, though no axis matched.
  run();
  joint.setLocalEulerAngles({0, 45, 0});
  holdFor({kA, kSelect}, 1);
  EXPECT_FLOAT_EQ(angle(), 2);
  EXPECT_TRUE(sameRotation(joint.localRotation(), fromEuler(0, 0, 2)));
}

TEST_F(ShovelRig, TheRamIsAimedOnlyWithBothHalves) {
  Node& rod = node("Rod", &body);
  Node& barrel = node("Barrel", &body);
  barrel.setPosition({0, 0, 0});
  rod.setPosition({0, 1, 1});
  shovel.ram.a = &barrel;
  run();  // B missing: nothing written
  EXPECT_TRUE(sameRotation(barrel.rotation(), identityQuat()));
  shovel.ram.b = &rod;
  run();
  // Both vectors have unit length, so a dot product of 1 means the same direction: the barrel
  // looks at the rod and the rod looks back.
  EXPECT_NEAR(glm::dot(barrel.forward(), glm::normalize(Vec3(0, 1, 1))), 1, 1e-5f);
  EXPECT_NEAR(glm::dot(rod.forward(), glm::normalize(Vec3(0, -1, -1))), 1, 1e-5f);
}

}  // namespace
}  // namespace furrow::test
