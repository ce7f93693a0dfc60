#pragma once
// The runner's command line: what to play, for how long, with which input, and what to write.

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct RunOptions {
  bool headless = false;         // no window or sound (the window comes later: for now always)
  std::string scene;             // a build-list name or the path of a scene file
  uint64_t frames = 0;           // frames to run
  float dt = 1.0f / 60.0f;       // real seconds per frame; fixed, so runs repeat exactly
  std::string inputFile;         // input script, or empty
  std::string dumpFile;          // state dump to write, or empty
  std::vector<uint64_t> dumpAt;  // frames to dump, ascending; empty: the last frame only
  std::string logFile;           // diagnostic log to write, or empty
  uint64_t seed = 1;             // seed of the game's random source
  std::string assetsDir;         // where assets/ is
  std::string dataDir;           // the player's data folder (save file, analytics); empty: XDG
  bool summary = false;          // print a short account at the end
  bool help = false;
};

struct ParsedCommandLine {
  RunOptions options;
  std::vector<std::string> errors;  // one line each; empty when the command line is good
};

// `args` without the program name. Options take their value as the next word or after '='.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::string& defaultAssetsDir);
std::string usageText();

}  // namespace furrow
