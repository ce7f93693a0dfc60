// furrow_bench_render: for every scene of the build list, the draw calls, triangles and texture
// memory of its first frame at each graphics quality, as the GL renderer would issue them: one
// draw per mesh part of every shown renderer, the shadow pass drawing the casters again where
// the quality has shadows, detail (long grass) only from the quality it asks for. Prints a
// table; exits 1 if the farm at quality 0 is over the phone budget (150 draw calls, 200k
// triangles).

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

struct MeshCount {
  std::vector<size_t> partTriangles;  // triangles of each part
};

const MeshCount& countOf(const std::string& name, std::map<std::string, MeshCount>& cache) {
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  std::optional<MeshData> data = makePrimitive(name);
  std::string error;
  if (!data) data = loadGltf(std::string(FURROW_ASSETS_DIR) + "/models/" + name, error);
  if (!data) data = makeBox();
  MeshCount c;
  for (const MeshPart& p : data->parts) c.partTriangles.push_back(p.indexCount / 3);
  return cache.emplace(name, c).first->second;
}

size_t textureBytes(const Texture& t) {
  const int w = t.width(), h = t.height();
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 4 * 4 / 3;  // RGBA with mipmaps
}

struct Budget {
  size_t draws = 0, shadowDraws = 0, triangles = 0, shadowTriangles = 0, textureBytes = 0;
};

Budget measure(Engine& engine, int quality, std::map<std::string, MeshCount>& cache) {
  Budget b;
  std::set<const Texture*> textures;
  for (const MeshRenderer* r : engine.service<RenderWorld>().renderers.items()) {
    if (!r->node().activeInHierarchy() || r->minQuality > quality) continue;
    const MeshCount& mesh = countOf(r->mesh, cache);
    for (size_t i = 0; i < mesh.partTriangles.size(); ++i) {
      ++b.draws;
      b.triangles += mesh.partTriangles[i];
      const Material* m =
          r->drawnMaterial(static_cast<int>(i) < r->materialCount() ? static_cast<int>(i) : 0);
      const bool opaque = !m || m->color.a >= 0.999f;
      if (r->castShadows && opaque) {
        ++b.shadowDraws;
        b.shadowTriangles += mesh.partTriangles[i];
      }
      if (m && m->texture) textures.insert(m->texture);
    }
  }
  for (const Texture* t : textures) b.textureBytes += textureBytes(*t);
  return b;
}

}  // namespace

int main() {
  ComponentRegistry registry;
  registerAllComponents(registry);
  std::map<std::string, MeshCount> cache;
  const char* scenes[] = {"giris",    "Level Selects", "yard",     "serbest",      "level1",
                          "level2",   "level3",        "crossing", "two-tractors", "sandbox",
                          "career01", "career02",      "career03", "career04",     "career05",
                          "career06", "career07",      "career08", "career09",     "career10",
                          "career11", "career12"};
  bool withinBudget = true;
  std::printf("%-14s %7s %9s %9s %11s\n", "scene", "quality", "draws", "triangles", "texture KiB");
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
    for (int q = 0; q <= 3; ++q) {
      const Budget b = measure(engine, q, cache);
      const bool shadows = RenderQuality::forLevel(q).shadowSize > 0;
      const size_t draws = b.draws + (shadows ? b.shadowDraws : 0);
      const size_t triangles = b.triangles + (shadows ? b.shadowTriangles : 0);
      std::printf("%-14s %7d %9zu %9zu %11zu\n", name, q, draws, triangles, b.textureBytes / 1024);
      if (q == 0 && std::string(name) == "serbest" && (draws > 150 || triangles > 200000))
        withinBudget = false;
    }
  }
  std::printf(withinBudget ? "the farm is within the phone budget at quality 0\n"
                           : "OVER the phone budget at quality 0\n");
  return withinBudget ? 0 : 1;
}
