// The backhoe's loose object, held kinematic while the tractor moves. Its joints, swivel and rams
// are in the table of MachineJointsTest.cpp with the multi-function implement's.

#include "ImplementsFixture.h"
#include "implements/LoaderBack.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow::test {
namespace {

class LooseObject : public ImplementsTest {
 protected:
  LooseObject() {
    scene().settings().gravity = Vec3(0);
    hoe.rig_Tractor = &tractor;
    hoe.Lable = &loose;
  }
  LoaderBack& hoe = node("Backhoe").addComponent<LoaderBack>();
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
