// furrow_bench_render: for every scene of the build list, what its first frame asks of a phone's
// GPU at each graphics quality: draw calls, meshes drawn and triangles as the GL renderer's own
// draw plan issues them (culled, batched and instanced, the sun's shadow pass included where the
// quality has shadows), for the first camera in a phone's 800 x 360 picture and for the whole
// circle round it within the draw distance (the most a turn of the camera can cost), and the
// texture memory of what the scene shows. Prints a table; exits 1 if the farm at quality 0 is
// over the phone budget (150 draw calls, 200k triangles) in either.
//
// `furrow_bench_render SCENE QUALITY` instead lists, for the first camera's picture of one scene,
// the triangles of each mesh drawn, most first, and which are drawn two-sided: where the vertex
// work of a frame goes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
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

constexpr float kPhoneAspect = 800.0f / 360.0f;
constexpr size_t kMaxDraws = 150, kMaxTriangles = 200000;

size_t textureBytes(const RenderWorld& world, int quality) {
  std::set<const Texture*> textures;
  for (const MeshRenderer* r : world.renderers.items()) {
    if (r->minQuality > quality) continue;
    for (int i = 0; i < r->materialCount(); ++i)
      if (const Material* m = r->drawnMaterial(i); m && m->texture) textures.insert(m->texture);
  }
  size_t bytes = 0;
  for (const Texture* t : textures)  // RGBA with mipmaps
    bytes += static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4 * 4 / 3;
  return bytes;
}

// The camera's picture and, with `allRound`, every direction from its place.
DrawCounts countFrame(const RenderWorld& world, MeshSource& meshes, const Camera& camera,
                      int quality, bool allRound) {
  const RenderQuality q = RenderQuality::forLevel(quality);
  DrawPlan plan;
  DrawView view;
  view.viewProjection = camera.viewProjection(kPhoneAspect, q.farScale);
  view.eye = camera.node().position();
  view.drawDistance = camera.drawDistance(q.farScale);
  view.minAngularSize = q.minAngularSize;
  view.farMeshScale = q.farMeshScale;
  view.frustum = !allRound;
  view.qualityLevel = quality;
  plan.build(world, meshes, view);
  DrawCounts counts = plan.counts();
  if (q.shadowSize > 0) {
    // The shadow pass covers the ground in front of the camera; counting every caster in range
    // is its upper bound.
    view.casters = true;
    view.frustum = false;
    plan.build(world, meshes, view);
    counts += plan.counts();
  }
  return counts;
}

// Triangles and instances of each mesh in the first camera's picture, most triangles first.
int listMeshes(const ComponentRegistry& registry, const char* scene, int quality) {
  EngineConfig config;
  config.assetsDir = FURROW_ASSETS_DIR;
  Engine engine(registry, config);
  if (!engine.loadSceneNow(scene).empty()) {
    std::fprintf(stderr, "%s cannot be loaded\n", scene);
    return 1;
  }
  engine.runFrame(1.0f / 60.0f);
  MeshShapeCache meshes(std::string(FURROW_ASSETS_DIR) + "/models",
                        [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  const RenderWorld& world = engine.service<RenderWorld>();
  std::map<int, std::string> names;  // shape id to the name renderers give it
  for (const MeshRenderer* r : world.renderers.items())
    for (const std::string* name : {&r->mesh, &r->farMesh})
      if (!name->empty()) names[meshes.shape(*name).id] = *name;
  names[meshes.shape(MeshSource::kDisc).id] = "(signal lamps)";
  std::vector<Camera*> cameras;
  world.camerasInDrawOrder(cameras);
  if (cameras.empty()) {
    std::fprintf(stderr, "%s: no camera\n", scene);
    return 1;
  }
  const RenderQuality q = RenderQuality::forLevel(quality);
  DrawView view;
  view.viewProjection = cameras.front()->viewProjection(kPhoneAspect, q.farScale);
  view.eye = cameras.front()->node().position();
  view.drawDistance = cameras.front()->drawDistance(q.farScale);
  view.minAngularSize = q.minAngularSize;
  view.farMeshScale = q.farMeshScale;
  view.qualityLevel = quality;
  DrawPlan plan;
  plan.build(world, meshes, view);
  struct Row {
    size_t triangles = 0, instances = 0, draws = 0;
    bool twoSided = false;  // some of its calls draw back faces too
  };
  std::map<std::string, Row> rows;
  for (const auto* batches : {&plan.opaque(), &plan.transparent()})
    for (const DrawBatch& b : *batches) {
      Row& row = rows[names[b.mesh->id]];
      row.triangles += size_t{b.triangles} * b.instanceCount;
      row.instances += b.instanceCount;
      ++row.draws;
      row.twoSided = row.twoSided || b.facing == Facing::kTwoSided;
    }
  std::vector<std::pair<std::string, Row>> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.second.triangles > b.second.triangles; });
  std::printf("%-32s %10s %9s %6s\n", "mesh", "triangles", "instances", "draws");
  for (const auto& [name, row] : sorted)
    std::printf("%-32s %10zu %9zu %6zu%s\n", name.c_str(), row.triangles, row.instances, row.draws,
                row.twoSided ? "  two-sided" : "");
  const DrawCounts& c = plan.counts();
  std::printf("%-32s %10zu %9zu %6zu\n", "all", c.triangles, c.instances, c.draws);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ComponentRegistry registry;
  registerAllComponents(registry);
  if (argc == 3) return listMeshes(registry, argv[1], std::atoi(argv[2]));
  if (argc != 1) {
    std::fprintf(stderr, "usage: furrow_bench_render [SCENE QUALITY]\n");
    return 2;
  }
  MeshShapeCache meshes(std::string(FURROW_ASSETS_DIR) + "/models",
                        [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  const char* scenes[] = {"giris",    "Level Selects", "yard",     "serbest",      "level1",
                          "level2",   "level3",        "crossing", "two-tractors", "sandbox",
                          "career01", "career02",      "career03", "career04",     "career05",
                          "career06", "career07",      "career08", "career09",     "career10",
                          "career11", "career12"};
  bool withinBudget = true;
  std::printf("%-14s %7s | %-26s | %-26s | %11s\n", "", "", "first camera, 800 x 360",
              "all round, in draw distance", "");
  std::printf("%-14s %7s | %6s %7s %11s | %6s %7s %11s | %11s\n", "scene", "quality", "draws",
              "meshes", "triangles", "draws", "meshes", "triangles", "texture KiB");
  for (const char* name : scenes) {
    EngineConfig config;
    config.assetsDir = FURROW_ASSETS_DIR;
    Engine engine(registry, config);
    if (!engine.loadSceneNow(name).empty()) {
      std::printf("%-14s cannot be loaded\n", name);
      withinBudget = false;
      continue;
    }
    engine.runFrame(1.0f / 60.0f);
    const RenderWorld& world = engine.service<RenderWorld>();
    std::vector<Camera*> cameras;
    world.camerasInDrawOrder(cameras);
    for (int q = 0; q <= 3; ++q) {
      DrawCounts view, round;
      if (!cameras.empty()) {
        view = countFrame(world, meshes, *cameras.front(), q, false);
        round = countFrame(world, meshes, *cameras.front(), q, true);
      }
      std::printf("%-14s %7d | %6zu %7zu %11zu | %6zu %7zu %11zu | %11zu\n", name, q, view.draws,
                  view.instances, view.triangles, round.draws, round.instances, round.triangles,
                  textureBytes(world, q) / 1024);
      const bool over = round.draws > kMaxDraws || round.triangles > kMaxTriangles ||
                        view.draws > kMaxDraws || view.triangles > kMaxTriangles;
      if (q == 0 && std::string(name) == "serbest" && over) withinBudget = false;
    }
  }
  std::printf(withinBudget ? "the farm is within the phone budget at quality 0\n"
                           : "OVER the phone budget at quality 0\n");
  return withinBudget ? 0 : 1;
}
