// make-models [folder]: writes the game's models as glTF (default assets/models, from the source
// root) and names each one it wrote with its triangle count.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/make-models/GlbWriter.h"
#include "tools/make-models/Recipes.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace furrow::models;
  if (argc > 2) {
    std::fprintf(stderr, "usage: make-models [folder]\n");
    return 2;
  }
  fs::path dir = argc == 2 ? argv[1] : "assets/models";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot make the folder: %s\n", dir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  for (const Model& m : gameModels()) {
    std::string path = (dir / m.file).string(), error;
    if (!writeGlb(path, m, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    size_t triangles = 0;
    for (const ModelNode& n : m.nodes) triangles += n.mesh.triangleCount();
    std::printf("%s  %zu triangles\n", path.c_str(), triangles);
  }
  return 0;
}
