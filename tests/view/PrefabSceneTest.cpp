// The shipped shovel, backhoe and dashboard prefabs, loaded through the scene loader in a tiny
// yard: every reference is wired as the components expect, and they work together.

#include <string>

#include "ViewFixture.h"
#include "implements/ImplementsRegistration.h"
#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "view/ControlPanel.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

namespace furrow::test {
namespace {

// Loads scene files from tests/view/data through the engine, runs frames and checks that the
// components in them found each other. The constructor adds the physics and implement types to
// those ViewTest registers, before a test loads anything. Tests reach nodes by slash-separated
// path, and a path that matches nothing throws with its name.
class Yard : public ViewTest {
 protected:
  Yard() {
    registerPhysicsComponents(registry);
    registerImplementsComponents(registry);
  }
  std::vector<LoadError> load(const std::string& file) {
    return engine.loadSceneNow(std::string(FURROW_SOURCE_DIR) + "/tests/view/data/" + file);
  }
  Node& at(const std::string& path) {
    Node* n = scene().findPath(path);
    if (!n) throw std::runtime_error("no node " + path);
    return *n;
  }
  void loadYard() {
    // Each load error becomes a failure of its own without stopping the test, so one run lists
    // them all.
    for (const LoadError& e : load("cockpit.json")) ADD_FAILURE() << e.oneLine();
    // The gauges register and the camera takes its place only once a frame has run.
    run();
  }
};

TEST_F(Yard, TheDashboardsGaugesRegisterAndItsPanelsAreButtons) {
  loadYard();
  EXPECT_EQ(SpeedTractor::registered(),
            at("Dashboard/Speedometer A/Needle A").getComponent<SpeedTractor>());
  EXPECT_EQ(SpeedTractorB::registered(),
            at("Dashboard/Speedometer B/Needle B").getComponent<SpeedTractorB>());
  // 14.5 is halfway along 0 to 29, so the needle stands midway between 67.7 and -23.3 degrees, at
  // 22.2.
  SpeedTractor::ShowSpeed(14.5f, 0, 29);
  EXPECT_TRUE(
      sameRotation(at("Dashboard/Speedometer A/Needle A").rotation(), fromEuler(0, 0, 22.2f)));

  // Pressing the button instead of calling OnControl_2 also tests the wiring stored in the scene
  // file.
  at("Dashboard/Panel 2").getComponent<Button>()->press();
  EXPECT_EQ(at("Dashboard/Panel 2").getComponent<Image>()->size, ControlPanel::kLargeSize);
  EXPECT_EQ(at("Dashboard/Panel 2").getComponent<Image>()->anchoredPosition,
            ControlPanel::kLargePosition);
}

TEST_F(Yard, TheCameraFollowsTheTractor) {
  loadYard();
  // The orbit starts level with yaw 0, which puts the camera 6 units back along world z whichever
  // way the tractor faces.
  EXPECT_TRUE(near(at("Camera").position(), at("Tractor").position() - Vec3(0, 0, 6)));
}

TEST_F(Yard, TheShovelAndTheBackhoeMoveOnTheirKeysAndAimTheirRams) {
  loadYard();
  input.hold({Key::I, Key::Alpha7});
  run(5);
  Vec3 shovel = at("Tractor/Shovel").getComponent<Shovel>()->angles();
  EXPECT_GT(shovel.x, 0);
  EXPECT_TRUE(sameRotation(at("Tractor/Shovel/Pivot").localRotation(), fromEuler(shovel)));

  input.hold({Key::K, Key::Alpha4});
  run(5);
  Node& boom = at("Tractor/Backhoe/Swivel/Boom");
  EXPECT_GT(boom.localEulerAngles().x, 1);
  Node& a = at("Tractor/Backhoe/Swivel/Ram 3 Barrel");
  Node& b = at("Tractor/Backhoe/Swivel/Boom/Ram 3 Rod");
  // The dot product of two unit vectors is 1 when they point the same way. The tolerance of 1e-4
  // allows the barrel to miss the rod by about 0.8 degrees.
  EXPECT_NEAR(glm::dot(a.forward(), glm::normalize(b.position() - a.position())), 1, 1e-4f);
}

TEST_F(Yard, TheBackhoeHoldsTheLogKinematicWhileTheTractorMoves) {
  loadYard();
  LoaderBack& hoe = *at("Tractor/Backhoe").getComponent<LoaderBack>();
  EXPECT_EQ(hoe.rig_Tractor, at("Tractor").getComponent<RigidBody>());
  // This one must stop the test on a mismatch, because Lable is dereferenced below.
  ASSERT_EQ(hoe.Lable, at("Log").getComponent<RigidBody>());
  hoe.rig_Tractor->setVelocity({0, 0, 2});
  run();
  EXPECT_TRUE(hoe.Lable->isKinematic);
}

TEST_F(Yard, ABackhoePlacedWithoutItsTractorIsALoadError) {
  bool named = false;
  // Other errors from this file are ignored; one that names the missing reference is enough,
  // wherever it comes in the list.
  for (const LoadError& e : load("backhoe_unwired.json"))
    named |=
        e.oneLine().find("LoaderBack.rig_Tractor is required but not set") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace furrow::test
