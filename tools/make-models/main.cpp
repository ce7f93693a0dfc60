// make-models [assets folder]: writes the game's generated art under the assets folder (default
// assets, from the source root): the models as glTF into models/, and each scene's ground, whose
// splat texture goes into textures/ and whose prefab (mesh and height field) into prefabs/.
// Names each file it wrote.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/make-models/GlbWriter.h"
#include "tools/make-models/PngWriter.h"
#include "tools/make-models/Recipes.h"
#include "tools/make-models/Terrain.h"

namespace {

bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace furrow::models;
  if (argc > 2) {
    std::fprintf(stderr, "usage: make-models [assets folder]\n");
    return 2;
  }
  const fs::path assets = argc == 2 ? argv[1] : "assets";
  for (const char* sub : {"models", "textures", "prefabs"}) {
    std::error_code ec;
    fs::create_directories(assets / sub, ec);
    if (ec) {
      std::fprintf(stderr, "%s: cannot make the folder: %s\n", (assets / sub).string().c_str(),
                   ec.message().c_str());
      return 1;
    }
  }
  for (const Model& m : gameModels()) {
    std::string path = (assets / "models" / m.file).string(), error;
    if (!writeGlb(path, m, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    size_t triangles = 0;
    for (const ModelNode& n : m.nodes) triangles += n.mesh.triangleCount();
    std::printf("%s  %zu triangles\n", path.c_str(), triangles);
  }
  for (const GroundLayout& layout : groundLayouts()) {
    const TerrainGrid grid = terrainGrid(layout);
    const std::string name = "terrain_" + layout.name;
    const int size = layout.splatSize;
    const std::vector<unsigned char> png = pngBytes(terrainSplat(layout, grid), size, size);
    const fs::path texture = assets / "textures" / (name + ".png");
    if (!writeBytes(texture, std::string(png.begin(), png.end())) ||
        !writeBytes(assets / "prefabs" / (name + ".json"), terrainPrefab(layout, grid)))
      return 1;
    std::printf("%s  %d x %d\n", texture.string().c_str(), size, size);
  }
  return 0;
}
