#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/render/GltfLoader.h"
#include "tools/make-models/GlbWriter.h"
#include "tools/make-models/PngWriter.h"
#include "tools/make-models/Recipes.h"
#include "tools/make-models/Terrain.h"

using namespace furrow;
using namespace furrow::models;

namespace {

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Loads a model through the game's loader from a file of its own.
MeshData loadBack(const Model& model) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("furrow_model_" + std::to_string(getpid()) + "_" + model.file))
                               .string();
  std::string error;
  EXPECT_TRUE(writeGlb(path, model, error)) << error;
  std::optional<MeshData> mesh = loadGltf(path, error);
  std::filesystem::remove(path);
  EXPECT_TRUE(mesh) << error;
  return mesh ? *mesh : MeshData{};
}

}  // namespace

TEST(ModelToolTest, SameBytesEveryRunAndTheCommittedFilesAreCurrent) {
  const std::vector<Model> first = gameModels(), second = gameModels();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const std::vector<unsigned char> bytes = glbBytes(first[i]);
    EXPECT_EQ(bytes, glbBytes(second[i])) << first[i].file;
    // A recipe changed without `make models` leaves the game drawing the old model.
    EXPECT_EQ(bytes, readFile(std::string(FURROW_SOURCE_DIR) + "/assets/models/" + first[i].file))
        << first[i].file << " is stale: run make models";
  }
}

TEST(ModelToolTest, EveryModelLoadsWithItsPartsAndTrianglesFacingOut) {
  for (const Model& model : gameModels()) {
    MeshData mesh = loadBack(model);
    size_t triangles = 0, parts = 0;
    for (const ModelNode& node : model.nodes) {
      triangles += node.mesh.triangleCount();
      for (const Part& p : node.mesh.parts()) {
        parts += p.indices.empty() ? 0 : 1;
        EXPECT_LT(p.slot, static_cast<int>(model.materials.size())) << model.file;
      }
    }
    EXPECT_EQ(mesh.indices.size(), triangles * 3) << model.file;
    EXPECT_EQ(mesh.parts.size(), parts) << model.file;
    // Every triangle's front agrees with its corners' normals once the loader has mirrored it
    // into the game's frame; a wrong winding would show as a model drawn inside out.
    size_t inward = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                       &c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(face, a.normal + b.normal + c.normal) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0u) << model.file;
  }
}

TEST(ModelToolTest, ModelsComeInFacingForwardWithTheirMaterialsInSlotOrder) {
  // The bonnet's lamps face the front (+z in the game), the bucket's teeth likewise; mirrored
  // on the way through the file they would end up behind.
  for (const char* file : {"tractor_bonnet.glb", "loader_bucket.glb"}) {
    for (const Model& model : machineModels()) {
      if (model.file != file) continue;
      MeshData mesh = loadBack(model);
      float front = -1e9f, back = 1e9f;
      for (const MeshVertex& v : mesh.vertices) {
        front = std::max(front, v.position.z);
        back = std::min(back, v.position.z);
      }
      EXPECT_GT(front, -back) << file;
    }
  }
  // Slot 0 is the paint the O and P keys swap, on every painted part of the tractor.
  for (const Model& model : machineModels()) {
    if (model.file.rfind("tractor_", 0) == 0 && model.file != "tractor_cab_glass.glb" &&
        model.file.rfind("tractor_exhaust", 0) != 0) {
      EXPECT_EQ(model.materials[0].name, "tractor_red") << model.file;
    }
  }
}

TEST(ModelToolTest, AFarStandInKeepsItsModelsSlotsAndOutlineWithFewerTriangles) {
  // A renderer names one material list for both models: a slot lost or added would paint the
  // stand-in wrongly, a shape moved would jump when it takes over.
  std::map<std::string, const Model*> byFile;
  const std::vector<Model> models = gameModels();
  for (const Model& m : models) byFile[m.file] = &m;
  size_t standIns = 0;
  for (const Model& far : models) {
    const size_t cut = far.file.rfind("_far.glb");
    if (cut == std::string::npos || far.file.rfind("crop_rows", 0) == 0) continue;
    ++standIns;
    const auto near = byFile.find(far.file.substr(0, cut) + ".glb");
    ASSERT_NE(near, byFile.end()) << far.file << " stands in for no model";
    const MeshData a = loadBack(*near->second), b = loadBack(far);
    std::vector<int> slotsA, slotsB;
    for (const MeshPart& p : a.parts) slotsA.push_back(p.slot);
    for (const MeshPart& p : b.parts) slotsB.push_back(p.slot);
    EXPECT_EQ(slotsA, slotsB) << far.file;
    EXPECT_EQ(near->second->materials.size(), far.materials.size()) << far.file;
    EXPECT_LT(b.indices.size(), a.indices.size()) << far.file << ": no coarser";
    Vec3 lowA(1e9f), highA(-1e9f), lowB(1e9f), highB(-1e9f);
    for (const MeshVertex& v : a.vertices) {
      lowA = glm::min(lowA, v.position);
      highA = glm::max(highA, v.position);
    }
    for (const MeshVertex& v : b.vertices) {
      lowB = glm::min(lowB, v.position);
      highB = glm::max(highB, v.position);
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lowA[k], lowB[k], 0.02f) << far.file << " axis " << k;
      EXPECT_NEAR(highA[k], highB[k], 0.02f) << far.file << " axis " << k;
    }
  }
  EXPECT_GT(standIns, 0u);
}

TEST(ModelToolTest, EachGroundIsOneSetOfHeightsForTheMeshAndTheCollider) {
  std::map<std::string, std::vector<float>> shapes;  // the heights of each shared mesh
  for (const GroundLayout& layout : groundLayouts()) {
    const std::string name = "terrain_" + layout.name;
    const TerrainGrid grid = terrainGrid(layout);
    // Layouts that share a mesh share its heights, or the wheels would roll off what is drawn.
    EXPECT_EQ(shapes.emplace(layout.shape, grid.heights).first->second, grid.heights) << name;
    // The committed prefab and splat texture are what the generator makes now, every time.
    EXPECT_EQ(terrainPrefab(layout, grid), terrainPrefab(layout, terrainGrid(layout)));
    const std::vector<unsigned char> prefab =
        readFile(std::string(FURROW_SOURCE_DIR) + "/assets/prefabs/" + name + ".json");
    EXPECT_EQ(std::string(prefab.begin(), prefab.end()), terrainPrefab(layout, grid))
        << name << ".json is stale: run make models";
    const int size = layout.splatSize;
    EXPECT_EQ(pngBytes(terrainSplat(layout, grid), size, size),
              readFile(std::string(FURROW_SOURCE_DIR) + "/assets/textures/" + name + ".png"))
        << name << ".png is stale: run make models";
    // The drawn mesh, read back by the game's loader, stands on the collider's heights.
    // Its tiles repeat the samples along their shared edges; together they cover every one.
    MeshData mesh = loadBack(terrainModel(layout, grid));
    size_t off = 0;
    std::vector<bool> covered(grid.heights.size(), false);
    for (const MeshVertex& v : mesh.vertices) {
      const int c = static_cast<int>(std::lround((v.position.x - grid.origin.x) / grid.cellSize));
      const int r = static_cast<int>(std::lround((v.position.z - grid.origin.y) / grid.cellSize));
      ASSERT_TRUE(c >= 0 && c < grid.columns && r >= 0 && r < grid.rows) << name;
      off += std::abs(v.position.y - grid.height(c, r)) > 1e-4f;
      covered[static_cast<size_t>(r * grid.columns + c)] = true;
    }
    EXPECT_EQ(off, 0u) << name;
    EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0) << name;
    // Flat wherever it is played on, hills toward the world's edge all round.
    for (const Area& a : layout.flat)
      EXPECT_EQ(groundHeight(layout, (a.x0 + a.x1) * 0.5f, (a.z0 + a.z1) * 0.5f), 0) << name;
    for (Vec2 corner : {Vec2(-110, -110), Vec2(110, 110), Vec2(-110, 110), Vec2(110, -110)})
      EXPECT_GT(groundHeight(layout, layout.centre.x + corner.x, layout.centre.y + corner.y), 5)
          << name;
  }
  // Free mode's farm: the yard, the field and the crossing's roads to the world's edge.
  for (Vec2 p :
       {Vec2(0, 0), Vec2(-22, 48), Vec2(24, 30), Vec2(-118, 30), Vec2(24, -118), Vec2(-50, 70)})
    EXPECT_EQ(groundHeight(farmLayout(), p.x, p.y), 0) << p.x << ", " << p.y;
}
