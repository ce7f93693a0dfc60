// make-icons [folder]: writes the game's interface icons (default assets/textures/ui, from the
// source root) and names each one it wrote. `make icons` runs it.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/make-icons/Glyphs.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace furrow::icons;
  if (argc > 2) {
    std::fprintf(stderr, "usage: make-icons [folder]\n");
    return 2;
  }
  const fs::path dir = argc == 2 ? argv[1] : "assets/textures/ui";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot make the folder: %s\n", dir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  for (const Icon& icon : gameIcons()) {
    const std::string path = (dir / (icon.name + ".png")).string();
    std::string error;
    if (!icon.picture.writePng(path, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
