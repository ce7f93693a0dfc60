#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/GltfLoader.h"
#include "tools/make-models/GlbWriter.h"
#include "tools/make-models/Recipes.h"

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
  for (const Model& model : machineModels())
    if (model.file.rfind("tractor_", 0) == 0 && model.file != "tractor_cab_glass.glb" &&
        model.file != "tractor_exhaust.glb")
      EXPECT_EQ(model.materials[0].name, "tractor_red") << model.file;
}
