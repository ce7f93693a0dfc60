/*
 * Checks what a ray through the physics world reports (point, distance, normal, collider and
 * body), what a filter leaves out, and how unusable height-field grids are turned away. The ray
 * tests build a scene in code, step the simulation and then query it. The load test sets up its
 * own Engine, feeds it broken scene text and expects an error and no nodes.
 */
#include "platform/physics/HeightfieldCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/scene/SceneLoader.h"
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
  // Three columns 2 m apart run along x from the node's origin, so the hill covers x -20 to -16.
  // At x = -18.5, 1.5 m in, its height is 1.5.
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
  // One step comes before the rays so that the world has taken in the new colliders.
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
  // The ground is exactly 10 m below the origin, so a limit of 9.9 must miss it.
  EXPECT_FALSE(world().raycast(Vec3(1, 10, 2), Vec3(0, -1, 0), 9.9f, hit)) << "too short";
  EXPECT_FALSE(world().raycast(Vec3(1, 10, 2), Vec3(0, 1, 0), 100, hit)) << "looking away";
}

TEST_F(RaycastTest, FilterSkipsAMachineWithItsTrailerAndSkipsTriggers) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  // The zone fills y 5.5 to 6.5 above the trailer bed, so a ray from y = 10 crosses it before
  // anything else.
  Node& zone = makeBox(scene(), "Zone", Vec3(0, 6, -4.2f), Vec3(3, 1, 3), 0);
  zone.getComponent<Collider>()->isTrigger = true;
  simulate(0.1f);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0, 3, 0), Vec3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.body, tractor.body);
  RaycastFilter skipRig;
  // Naming the tractor alone must also skip the trailer hitched to it, which the ray at z = -4.2
  // would otherwise strike.
  skipRig.ignore = tractor.body;
  for (float z : {0.0f, -4.2f}) {
    ASSERT_TRUE(world().raycast(Vec3(0, 10, z), Vec3(0, -1, 0), 20, hit, skipRig));
    // The ground has only a collider, so a hit on it carries no body.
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

// A height-field whose grid cannot be built is refused when the file loads, with the place; one
// made in code anyway is logged and left out of the world instead of crashing it.
TEST(HeightfieldLoad, UnusableGridsAreRefusedAtLoad) {
  ComponentRegistry registry;
  registerPhysicsComponents(registry);
  Engine engine(registry);
  // One fault per entry: too few columns, a cell size of zero, a negative one, 4 heights where 2 *
  // 3 = 6 are needed, and two sizes whose product does not fit an int. The wrapped 0 would match
  // the empty height list, so comparing counts in int would let that grid through.
  const std::string grids[] = {
      R"("columns": 1, "rows": 2, "heights": [0, 0])",
      R"("columns": 2, "rows": 2, "cellSize": 0, "heights": [0, 0, 0, 0])",
      R"("columns": 2, "rows": 2, "cellSize": -1, "heights": [0, 0, 0, 0])",
      R"("columns": 2, "rows": 3, "heights": [0, 0, 0, 0])",
      // 65536 * 65536 wraps to 0 in an int
      R"("columns": 65536, "rows": 65536, "heights": [])",
      R"("columns": 2147483647, "rows": 2, "heights": [0, 0])",
  };
  for (const std::string& grid : grids) {
    SCOPED_TRACE(grid);
    std::vector<LoadError> errors;
    const std::string text =
        R"({ "nodes": [ { "name": "Ground", "components": [ { "type": "HeightfieldCollider", )" +
        grid + " } ] } ] }";
    EXPECT_FALSE(loadNodesFromText(engine.scene(), text, "field.json", errors));
    // Whatever the fault, one error is reported, at the component's place and with the same
    // wording.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, "/nodes/0/components/0");
    EXPECT_NE(errors[0].reason.find("HeightfieldCollider needs columns and rows of at least 2"),
              std::string::npos)
        << errors[0].oneLine();
  }
  // A refused file must leave no node behind, not even the Ground node that held the bad
  // component.
  EXPECT_TRUE(engine.scene().roots().empty());

  auto& made = engine.scene().createNode("Made").addComponent<HeightfieldCollider>();
  // Set in code, this value never passes the loader's check. The second frame shows that the grid
  // also stays out after the first attempt.
  made.columns = 1;
  engine.runFrame(0.02f);
  engine.runFrame(0.02f);
  RaycastHit hit;
  EXPECT_FALSE(
      engine.scene().system<PhysicsWorld>().raycast(Vec3(0.5f, 5, 0.5f), Vec3(0, -1, 0), 10, hit));
}
