// The multi-function implement: eleven actuators on one shared pair of direction keys, each
// with its own select key, and its slides. Its joints, pair, swivel and rams are in the table of
// MachineJointsTest.cpp with the backhoe's.

#include <array>
#include <functional>
#include <string>

#include "ImplementsFixture.h"
#include "implements/Trailer_5.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

class Implement : public ImplementsTest {
 protected:
  static constexpr Key kA = Key::UpArrow, kB = Key::DownArrow;

  // Joints at 10 degrees per second (one a frame) within [-3, 3]; slides at 1 unit per second
  // (0.1 a frame) between z = 0.5 (forward) and z = -0.5 (rear); the swivel at 90 per second.
  Implement() {
    t.gear.rbT = &body;
    t.gear.centerOffMass = &root;
    t.joint0.Arrow_RotateSpeed = 10;
    t.joint0.Arrow_Rotate_keyA = kA;
    t.joint0.Arrow_Rotate_keyB = kB;
    t.joint0.Arrow_Rotate = &part("Joint 0");
    t.joint1.node = &part("Joint 1");
    t.joint2.node = &part("Joint 2");
    t.joint4.node = &part("Joint 4");
    t.pair5.left = &part("Joint 5L");
    t.pair5.right = &part("Joint 5R");
    for (float* lo : {&t.joint0.minValue, &t.joint1.minValue, &t.joint2.minValue,
                      &t.joint4.minValue, &t.pair5.minLeft, &t.pair5.minRight})
      *lo = -3;
    for (float* hi : {&t.joint0.maxValue, &t.joint1.maxValue, &t.joint2.maxValue,
                      &t.joint4.maxValue, &t.pair5.maxLeft, &t.pair5.maxRight})
      *hi = 3;
    t.joint0.Arrow_Rotate_keyA_B = Key::Alpha1;
    t.joint1.select = Key::Alpha2;
    t.joint2.select = Key::Alpha3;
    t.slide3.select = Key::Alpha4;
    t.joint4.select = Key::Alpha5;
    t.pair5.select = Key::Alpha6;
    t.key_AB_6 = Key::Alpha7;
    t.pawL.select = Key::Alpha8;
    t.pawR.select = Key::Alpha9;
    t.pawLUp.select = Key::Alpha0;
    t.pawRUp.select = Key::Keypad1;
    t.targetRot = &part("Swivel");
    t.SpeedRot = 90;
    t.speed = 1;
    t.speed_Laopa = 1;
    t.slide3.target = &slide("Slide 3", t.slide3.forwardPos, t.slide3.rearPos);
    t.pawL.target = &slide("Paw L", t.pawL.forwardPos, t.pawL.rearPos);
    t.pawR.target = &slide("Paw R", t.pawR.forwardPos, t.pawR.rearPos);
    t.pawLUp.target = &slide("Paw L up", t.pawLUp.forwardPos, t.pawLUp.rearPos);
    t.pawRUp.target = &slide("Paw R up", t.pawRUp.forwardPos, t.pawRUp.rearPos);
  }
  Node& part(const char* name) {
    Node& n = node(name, &root);
    parts.push_back(&n);
    return n;
  }
  Node& slide(const char* name, Vec3& forward, Vec3& rear) {
    forward = Vec3(0, 0, 0.5f);
    rear = Vec3(0, 0, -0.5f);
    return part(name);
  }
  // The parts whose local pose differs from the identity, by name.
  std::vector<std::string> moved() const {
    std::vector<std::string> out;
    for (Node* n : parts)
      if (!sameRotation(n->localRotation(), identityQuat()) || n->localPosition() != Vec3(0))
        out.push_back(n->name());
    return out;
  }

  Node& root = node("Implement");
  RigidBody& body = root.addComponent<RigidBody>();
  std::vector<Node*> parts;
  Trailer_5& t = root.addComponent<Trailer_5>();
};

using Names = std::vector<std::string>;

TEST_F(Implement, EachSelectKeyMovesItsOwnActuatorOnly) {
  const std::pair<Key, Names> rows[] = {
      {Key::Alpha1, {"Joint 0"}},   {Key::Alpha2, {"Joint 1"}},
      {Key::Alpha3, {"Joint 2"}},   {Key::Alpha4, {"Slide 3"}},
      {Key::Alpha5, {"Joint 4"}},   {Key::Alpha6, {"Joint 5L", "Joint 5R"}},
      {Key::Alpha7, {"Swivel"}},    {Key::Alpha8, {"Paw L"}},
      {Key::Alpha9, {"Paw R"}},     {Key::Alpha0, {"Paw L up"}},
      {Key::Keypad1, {"Paw R up"}},
  };
  for (const auto& [select, expected] : rows) {
    SCOPED_TRACE(testing::Message() << "select key " << static_cast<int>(select));
    for (Node* n : parts) {
      n->setLocalPosition(Vec3(0));
      n->setLocalRotation(identityQuat());
    }
    holdFor({kB, select}, 1);  // flags start true: the first step goes forward either way
    EXPECT_EQ(moved(), expected);
    holdFor({}, 1);
  }
  // A direction key alone or a select key alone moves nothing.
  for (Node* n : parts) n->setLocalRotation(identityQuat()), n->setLocalPosition(Vec3(0));
  holdFor({kA}, 2);
  holdFor({Key::Alpha2, Key::Alpha8}, 2);
  EXPECT_EQ(moved(), Names{});
  // Two rows in the same frames (each first steps back once: their last moves were key B's).
  holdFor({kA, Key::Alpha2, Key::Alpha8}, 3);
  EXPECT_EQ(moved(), (Names{"Joint 1", "Paw L"}));
}

TEST_F(Implement, SlidesReachTheirEndPointsExactlyAndReverseOneStepLate) {
  Node& s = *t.slide3.target;
  holdFor({kA, Key::Alpha4}, 3);
  EXPECT_NEAR(s.localPosition().z, 0.3f, 1e-5f);
  holdFor({kA, Key::Alpha4}, 4);  // 0.7 worth of travel, but it stops on the end point
  EXPECT_EQ(s.localPosition(), t.slide3.forwardPos);
  holdFor({kB, Key::Alpha4}, 1);  // still heading forward: stays exactly there
  EXPECT_EQ(s.localPosition(), t.slide3.forwardPos);
  holdFor({kB, Key::Alpha4}, 20);
  EXPECT_EQ(s.localPosition(), t.slide3.rearPos);

  // A node off the line goes straight for the chosen end from where it is.
  Node& paw = *t.pawL.target;
  paw.setLocalPosition(Vec3(0.3f, 0.4f, 0.5f));
  holdFor({kA, Key::Alpha8}, 1);
  const Vec3 expected =
      Vec3(0.3f, 0.4f, 0.5f) + glm::normalize(t.pawL.forwardPos - Vec3(0.3f, 0.4f, 0.5f)) * 0.1f;
  EXPECT_NEAR(glm::length(paw.localPosition() - expected), 0, 1e-5f);
  holdFor({kA, Key::Alpha8}, 10);
  EXPECT_EQ(paw.localPosition(), t.pawL.forwardPos);
}

}  // namespace
}  // namespace furrow::test
