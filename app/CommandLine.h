#pragma once
// The runner's command line: what to play, for how long, with which input, and what to write.

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct RunOptions {
  bool headless = true;          // no window or sound; the command line's default is a window
  std::string scene;             // a build-list name or the path of a scene file
  uint64_t frames = 0;           // frames to run; 0 in a window: until it is closed
  float dt = 1.0f / 60.0f;       // real seconds per frame; fixed, so runs repeat exactly
  bool dtGiven = false;          // --dt was given: a window run uses it instead of the clock
  std::string inputFile;         // input script, or empty
  std::string dumpFile;          // state dump to write, or empty
  std::vector<uint64_t> dumpAt;  // frames to dump, ascending; empty: the last frame only
  std::string logFile;           // diagnostic log to write, or empty
  uint64_t seed = 1;             // seed of the game's random source
  std::string assetsDir;         // where assets/ is
  std::vector<std::pair<std::string, std::string>> settings;  // --setting KEY=VALUE, this run only
  std::string dataDir;             // the player's data folder (save file, analytics); empty: XDG
  std::string screenshotFile;      // in a window: PNG of the last frame, then quit
  int width = 1280, height = 720;  // window size
  int maxFps = 60;                 // frame-rate cap of a window run
  bool fpsGiven = false;           // --fps was given: it becomes the stored setting
  int quality = -1;                // graphics quality level; -1 keeps the engine's default
  bool summary = false;            // print a short account at the end
  bool hostPacesFrames = false;    // the host calls the frames at its pace (the browser): no cap
  bool profile = false;            // print per-phase times and heap allocations per frame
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
