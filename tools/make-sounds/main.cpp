// make-sounds [folder]: writes the game's sound files (default assets/sounds, from the source
// root) and names each one it wrote.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/make-sounds/Recipes.h"
#include "tools/make-sounds/WavWriter.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace furrow::sounds;
  if (argc > 2) {
    std::fprintf(stderr, "usage: make-sounds [folder]\n");
    return 2;
  }
  fs::path dir = argc == 2 ? argv[1] : "assets/sounds";
  std::error_code ec;
  // A folder that already exists is no error, so a rerun gets past this; with `ec` passed, a
  // failure is reported below instead of thrown.
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot make the folder: %s\n", dir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  for (const Sound& s : gameSounds()) {
    std::string path = (dir / (s.name + ".wav")).string();
    std::string error;
    // The first failure ends the run, and files already written stay in the folder.
    if (!writeWav(path, s.samples, kSampleRate, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    // Mono, so the sample count alone gives the length: 44100 samples at 22050 Hz print as 2.000
    // s.
    std::printf("%s  %.3f s\n", path.c_str(), static_cast<double>(s.samples.size()) / kSampleRate);
  }
  return 0;
}
