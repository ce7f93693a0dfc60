#pragma once
// BestRuns: each level's best run, kept as a replay file beside the save file
// (<save folder>/replays/<level>.replay). A run that ends with more stars than the kept one, or
// as many in less time, replaces it; the file is written whole to a temporary name and then
// renamed, so a crash leaves the old run or the new one, never half of one, and the save file
// itself is never touched. Reach it with `engine().service<BestRuns>()`.
//
// A replay file is an input script (docs/input-script.md) of the level's scene from its first
// frame, headed by comment lines that say what it is:
//   # furrow best run 1
//   # version 0.15.1        the game version that recorded it (GameVersion.h)
//   # level Level 3
//   # scene level1
//   # stars 3
//   # time 41.2              seconds from the start to the finish
//   # frames 2473            frames recorded; the playback holds still after the last
//   # carry 0.0125           physics time left over as the scene began, s
//   # timescale 1
// A file that is missing, damaged, recorded by another version or in another level is refused
// with a line that says which.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Playback.h"

namespace furrow {

struct BestRun {
  std::string version;  // the game version that recorded it
  std::string level;
  int stars = 0;
  double seconds = 0;  // from the start to the finish
  PlaybackStart start;
  InputScript script;
};

class BestRuns : public EngineService {
 public:
  static constexpr const char* kFolder = "replays";
  static constexpr size_t kMaxFileBytes = 4 << 20;  // far beyond an hour of play

  explicit BestRuns(Engine& engine) : engine_(engine) {}

  // The run now finishing in `level`: kept when it beats the kept one. True when kept.
  bool offer(const std::string& level, int stars, double seconds);
  // The kept run of `level`; empty with `error` (for the player) when there is none fit to play.
  std::optional<BestRun> read(const std::string& level, std::string& error);
  // The kept run's stars and time only, without reading its input: for the level-select screen.
  std::optional<BestRun> readHeader(const std::string& level);
  // Plays the kept run of `level` (its scene loads at the end of the frame); false with `error`.
  bool watch(const std::string& level, std::string& error);

  std::filesystem::path fileOf(std::string_view level);
  // The file's text for a run; the parser of read() takes it back.
  static std::string fileText(const BestRun& run, const std::string& inputLines);
  // Reads a file's text; empty with `error` (what is wrong) when it is not a best run of this
  // game.
  static std::optional<BestRun> parse(const std::string& text, const std::string& label,
                                      std::string& error, bool withInput = true);

 private:
  bool writeAtomically(const std::filesystem::path& file, const std::string& text);

  Engine& engine_;
};

}  // namespace furrow
