#include "platform/physics/HeightfieldCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace furrow;
using namespace furrow::rigs;

namespace {
class RaycastTest : public PhysicsFixture {};
}  // namespace

TEST_F(RaycastTest, HitsGroundBoxAndHeightfieldWhereTheyAre) {
  Collider* plane = makeGround(scene()).getComponent<Collider>();
  Node& crate = makeBox(scene(), "Crate", Vec3(5, 1, 0), Vec3(2), 0);
  Node& hill = scene().createNode("Hill");
  hill.setLocalPosition(Vec3(-20, 0, 0));
  auto& hf = hill.addComponent<HeightfieldCollider>();
  hf.columns = 3;
  hf.rows = 2;
  hf.cellSize = 2;
  hf.heights = {0, 2, 4, 0, 2, 4};  // rises 1 m per metre along +x
  struct Case {
    Vec3 origin, direction;
    Vec3 point;
    Collider* collider;
  } cases[] = {
      {{1, 10, 2}, {0, -1, 0}, {1, 0, 2}, plane},
      {{5.5f, 10, 0.5f}, {0, -3, 0}, {5.5f, 2, 0.5f}, crate.getComponent<Collider>()},
      {{0, 1, 0}, {1, 0, 0}, {4, 1, 0}, crate.getComponent<Collider>()},
      {{-18.5f, 10, 1}, {0, -1, 0}, {-18.5f, 1.5f, 1}, &hf},
  };
  simulate(0.02f);
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(world().raycast(c.origin, c.direction, 100, hit)) << c.point.x;
    EXPECT_LT(glm::distance(hit.point, c.point), 0.005f) << c.point.x;
    EXPECT_NEAR(hit.distance, glm::distance(c.origin, c.point), 0.005f);
    EXPECT_EQ(hit.collider, c.collider);
  }
  RaycastHit hit;
  EXPECT_TRUE(world().raycast(Vec3(1, 10, 2), Vec3(0, -1, 0), 100, hit));
  EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  EXPECT_FALSE(world().raycast(Vec3(1, 10, 2), Vec3(0, -1, 0), 9.9f, hit)) << "too short";
  EXPECT_FALSE(world().raycast(Vec3(1, 10, 2), Vec3(0, 1, 0), 100, hit)) << "looking away";
}

TEST_F(RaycastTest, FilterSkipsAMachineWithItsTrailerAndSkipsTriggers) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  Node& zone = makeBox(scene(), "Zone", Vec3(0, 6, -4.2f), Vec3(3, 1, 3), 0);
  zone.getComponent<Collider>()->isTrigger = true;
  simulate(0.1f);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0, 3, 0), Vec3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.body, tractor.body);
  RaycastFilter skipRig;
  skipRig.ignore = tractor.body;
  for (float z : {0.0f, -4.2f}) {
    ASSERT_TRUE(world().raycast(Vec3(0, 10, z), Vec3(0, -1, 0), 20, hit, skipRig));
    EXPECT_EQ(hit.body, nullptr) << "through tractor and trailer to the ground at z " << z;
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  }
  ASSERT_TRUE(world().raycast(Vec3(0, 10, -4.2f), Vec3(0, -1, 0), 20, hit));
  EXPECT_EQ(hit.body, trailer.body) << "triggers are skipped";
  RaycastFilter triggers;
  triggers.hitTriggers = true;
  ASSERT_TRUE(world().raycast(Vec3(0, 10, -4.2f), Vec3(0, -1, 0), 20, hit, triggers));
  EXPECT_EQ(hit.collider, zone.getComponent<Collider>());
}
