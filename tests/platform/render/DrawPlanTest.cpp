// The draw plan, which the GL renderer draws and the benchmark counts: what a view leaves out,
// what it merges into one instanced call, and the farm's cost at the lowest quality.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapeCache.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

class DrawPlanTest : public ::testing::Test {
 protected:
  DrawPlanTest() : engine(registry()), meshes("assets/models", [](const std::string&) {}) {
    Node& eye = engine.scene().createNode("Eye");
    camera = &eye.addComponent<Camera>();
    camera->farClip = 100;
  }
  static ComponentRegistry& registry() {
    static ComponentRegistry r = [] {
      ComponentRegistry made;
      registerAllComponents(made);
      return made;
    }();
    return r;
  }
  // A unit box at `position`, `scale` times its size, drawn with `material`.
  MeshRenderer& box(const std::string& name, Vec3 position, float scale = 1,
                    Material* material = nullptr) {
    Node& n = engine.scene().createNode(name);
    n.setLocalPosition(position);
    n.setLocalScale(Vec3(scale));
    auto& r = n.addComponent<MeshRenderer>();
    r.setSharedMaterials({material ? material : &white});
    return r;
  }
  const DrawPlan& plan(int quality = 0) {
    const RenderQuality q = RenderQuality::forLevel(quality);
    DrawView view;
    view.viewProjection = camera->viewProjection(800.0f / 360.0f, q.farScale);
    view.eye = camera->node().position();
    view.drawDistance = camera->drawDistance(q.farScale);
    view.minAngularSize = q.minAngularSize;
    view.qualityLevel = quality;
    view.farMeshScale = q.farMeshScale;
    drawPlan.build(engine.service<RenderWorld>(), meshes, view);
    return drawPlan;
  }

  Engine engine;
  MeshShapeCache meshes;
  Camera* camera = nullptr;
  Material white{"white"};
  DrawPlan drawPlan;
};

TEST_F(DrawPlanTest, WhatTheViewCannotSeeIsNotDrawn) {
  // The camera stands at the origin looking along +z; quality 0 sees 50 m (half the far clip).
  box("In Front", {0, 0, 10});
  box("Behind", {0, 0, -10});
  box("Off To The Side", {40, 0, 10});
  box("Beyond The Draw Distance", {0, 0, 80}, 5);
  box("Too Small To See", {0, 0, 45}, 0.1f);
  box("Scaled To Nothing", {0, 0, 10}, 0);
  box("Hidden", {0, 0, 12}).node().setActive(false);
  box("Detail", {0, 0, 12}).minQuality = 2;
  Material glass("glass", {1, 1, 1, 0});
  box("Wholly See-Through", {0, 0, 12}, 1, &glass);

  const DrawPlan& p = plan();
  EXPECT_EQ(p.counts().draws, 1u);
  ASSERT_EQ(p.instances().size(), 1u);
  EXPECT_EQ(Vec3(p.instances()[0].model()[3]), Vec3(0, 0, 10));
  EXPECT_EQ(p.counts().triangles, 12u);

  // A higher quality draws the detail and sees farther and smaller things.
  EXPECT_EQ(plan(2).counts().instances, 4u);
}

TEST_F(DrawPlanTest, RepeatedMeshesDrawInOneInstancedCallEachWithItsColour) {
  std::vector<MeshRenderer*> posts;
  for (int i = 0; i < 6; ++i) posts.push_back(&box("Post " + std::to_string(i), {i * 2.0f, 0, 20}));
  posts[3]->material(0)->color = {1, 0, 0, 1};  // repainted: its own copy, still the same call
  Texture grain("grain", 4, 4);
  Material wood("wood", {1, 1, 1, 1}, &grain);
  box("Crate", {0, 2, 20}, 1, &wood);  // another texture: a call of its own
  Material glass("glass", {0.6f, 0.8f, 1, 0.4f});
  box("Near Pane", {0, 0, 5}, 1, &glass);
  box("Far Pane", {0, 0, 30}, 1, &glass);

  const DrawPlan& p = plan();
  ASSERT_EQ(p.opaque().size(), 2u);
  const DrawBatch& postsBatch = p.opaque()[0].texture ? p.opaque()[1] : p.opaque()[0];
  EXPECT_EQ(postsBatch.instanceCount, 6u);
  std::vector<Vec4> colours;
  for (uint32_t i = 0; i < postsBatch.instanceCount; ++i)
    colours.push_back(p.instances()[postsBatch.firstInstance + i].color);
  EXPECT_EQ(std::count(colours.begin(), colours.end(), Vec4(1, 0, 0, 1)), 1);
  // Nearest first, so the depth test spares the pixels behind.
  EXPECT_LE(glm::length(Vec3(p.instances()[postsBatch.firstInstance].model()[3])),
            glm::length(Vec3(p.instances()[postsBatch.firstInstance + 5].model()[3])));
  // The panes, one look, share a call back to front.
  ASSERT_EQ(p.transparent().size(), 1u);
  const DrawBatch& panes = p.transparent()[0];
  EXPECT_EQ(panes.instanceCount, 2u);
  EXPECT_EQ(p.instances()[panes.firstInstance].model()[3].z, 30);
  EXPECT_EQ(p.counts().draws, 3u);
  EXPECT_EQ(p.counts().instances, 9u);
}

TEST_F(DrawPlanTest, AFarMeshStandsInBeyondItsDistance) {
  MeshRenderer& r = box("Probe", {0, 0, 10});
  r.mesh = "sphere";
  const size_t sphere = plan().counts().triangles;
  ASSERT_GT(sphere, 12u);
  r.farMesh = "box";
  r.farDistance = 20;
  struct Case {
    int quality;
    float z;           // metres ahead of the eye
    size_t triangles;  // drawn
  };
  // At quality 0 (a phone's small picture) the far mesh stands in from half the distance.
  for (Case c : {Case{2, 10, sphere}, Case{2, 19, sphere}, Case{2, 30, 12}, Case{0, 9, sphere},
                 Case{0, 11, 12}, Case{0, 30, 12}}) {
    r.node().setLocalPosition({0, 0, c.z});
    EXPECT_EQ(plan(c.quality).counts().triangles, c.triangles)
        << c.z << " m away at quality " << c.quality;
  }
}

TEST_F(DrawPlanTest, TheGroundsTilesBehindTheCameraAreLeftOut) {
  // The farm's ground is 4 x 4 tiles, 60 m each, one part each. The camera stands over the
  // middle looking along +z and 30 degrees down: the tiles behind it lie outside the frustum.
  MeshRenderer& ground = box("Ground", {0, 0, 0});
  ground.mesh = "terrain_farm.glb";
  const MeshShape& shape = meshes.shape("terrain_farm.glb");
  ASSERT_EQ(shape.parts.size(), 16u);
  camera->node().setLocalPosition({0, 20, 0});
  camera->node().setLocalEulerAngles({30, 0, 0});
  camera->farClip = 1000;
  const DrawCounts& seen = plan(2).counts();
  EXPECT_EQ(seen.draws, seen.instances) << "each tile its own call";
  EXPECT_GT(seen.draws, 2u);
  EXPECT_LT(seen.draws, 16u);
  std::vector<int> drawn;
  for (const DrawBatch& b : plan(2).opaque()) {
    drawn.push_back(b.part);
    // Every tile drawn reaches in front of the camera (z > -10 m: the ones behind start at -60).
    EXPECT_GT(b.mesh->partBounds[static_cast<size_t>(b.part)].max.z, -10.0f) << b.part;
  }
  // Turned round, it sees the other half.
  camera->node().setLocalEulerAngles({30, 180, 0});
  for (const DrawBatch& b : plan(2).opaque())
    EXPECT_LT(b.mesh->partBounds[static_cast<size_t>(b.part)].min.z, 10.0f) << b.part;
  EXPECT_FALSE(drawn.empty());
}

TEST(FarmBudget, TheFarmAtTheLowestQualityFitsAPhone) {
  ComponentRegistry registry;
  registerAllComponents(registry);
  Engine engine(registry);
  auto errors = engine.loadSceneNow("serbest");
  ASSERT_TRUE(errors.empty()) << errors.front().oneLine();
  engine.runFrame(1.0f / 60.0f);
  const RenderWorld& world = engine.service<RenderWorld>();
  std::vector<Camera*> cameras;
  world.camerasInDrawOrder(cameras);
  ASSERT_FALSE(cameras.empty());
  const Camera& camera = *cameras.front();
  const RenderQuality q = RenderQuality::forLevel(0);
  EXPECT_EQ(q.shadowSize, 0) << "no shadow pass at quality 0";
  MeshShapeCache meshes("assets/models", [](const std::string& line) { ADD_FAILURE() << line; });
  DrawPlan plan;
  DrawView view;
  view.viewProjection = camera.viewProjection(800.0f / 360.0f, q.farScale);
  view.eye = camera.node().position();
  view.drawDistance = camera.drawDistance(q.farScale);
  view.minAngularSize = q.minAngularSize;
  for (bool frustum : {true, false}) {  // the picture, then every way the camera could turn
    view.frustum = frustum;
    plan.build(world, meshes, view);
    EXPECT_LE(plan.counts().draws, 150u) << (frustum ? "in view" : "all round");
    EXPECT_LE(plan.counts().triangles, 200000u) << (frustum ? "in view" : "all round");
    EXPECT_GT(plan.counts().instances, plan.counts().draws) << "repeated meshes are instanced";
  }
}

}  // namespace
