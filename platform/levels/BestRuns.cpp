/*
 * Keeps, checks and replays one recorded run per level. offer() weighs a finishing run against the
 * kept one's header, then turns the engine's recording into text and writes it to disk. read()
 * takes that text back through parse() and checks it against the level list, and watch() hands the
 * result to the engine and asks for the level's scene. What fileText() writes must stay readable
 * for readHeaderLines().
 */
#include "platform/levels/BestRuns.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/app/GameVersion.h"
#include "platform/levels/LevelProgress.h"
#include "platform/storage/Persist.h"
#include "platform/storage/Storage.h"

namespace furrow {

namespace {

constexpr const char* kMagic = "# furrow best run 1";
constexpr const char* kLevelSelect = "Level Select";  // where leaving a playback goes

// A line break inside a value would end its header line early and leave the rest to be read as
// script, so breaks become spaces.
std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

std::string number(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.9g", v);
  return s;
}

// The whole string must be a finite number: "41.2" passes, while "", "41.2s" and "nan" fail. `out`
// is written even on failure, so callers go by the result.
bool readNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// The header's "# key value" lines into `run`; false with `error` on a bad or missing one.
bool readHeaderLines(std::istringstream& in, BestRun& run, std::string& error) {
  std::string line;
  bool levelSeen = false, framesSeen = false;
  // The line that ends this loop is consumed too, which costs nothing because parse() gives the
  // script parser the whole text again.
  while (std::getline(in, line) && line.rfind("# ", 0) == 0) {
    // The search starts after "# ", so "# level Level 3" splits at index 7 into key "level" and
    // value "Level 3".
    const size_t space = line.find(' ', 2);
    if (space == std::string::npos) continue;
    const std::string key = line.substr(2, space - 2), value = line.substr(space + 1);
    double v = 0;
    const bool isNumber = readNumber(value, v);
    if (key == "version") {
      run.version = value;
    } else if (key == "level") {
      run.level = value;
      levelSeen = true;
    } else if (key == "scene") {
      run.start.scene = value;
    } else if (key == "stars" && isNumber && v >= 0 && v <= 100) {
      run.stars = static_cast<int>(v);
    } else if (key == "time" && isNumber && v >= 0) {
      run.seconds = v;
    } else if (key == "frames" && isNumber && v >= 1 && v <= 1e8) {
      run.start.frames = static_cast<uint64_t>(v);
      framesSeen = true;
    } else if (key == "carry" && isNumber && v >= 0 && v < 1) {
      run.start.physicsCarry = v;
    } else if (key == "timescale" && isNumber && v >= 0 && v <= 100) {
      run.start.timeScale = static_cast<float>(v);
    } else if (key == "stars" || key == "time" || key == "frames" || key == "carry" ||
               key == "timescale") {
      // Reached only when a numeric key failed its test above, e.g. "frames 0" or "carry 1";
      // unknown keys are ignored.
      error = "'" + key + "' is not a fit number: '" + value + "'";
      return false;
    }
  }
  if (!levelSeen || !framesSeen || run.start.scene.empty() || run.version.empty()) {
    error = "its header lacks the version, level, scene or frames";
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path BestRuns::fileOf(std::string_view level) {
  // Level names come from levels.json; only letters, digits, '-' and '_' reach the file name.
  std::string name;
  for (char c : level) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    // "Level 3" becomes Level_3.replay. Names that differ only in replaced characters share a
    // file, so both readers compare the level stored inside.
    name += plain ? c : '_';
  }
  return engine_.service<Storage>().folder() / kFolder / (name + ".replay");
}

std::string BestRuns::fileText(const BestRun& run, const std::string& inputLines) {
  std::string s = std::string(kMagic) + "\n";
  s += "# version " + oneLine(run.version) + "\n";
  s += "# level " + oneLine(run.level) + "\n";
  s += "# scene " + oneLine(run.start.scene) + "\n";
  s += "# stars " + std::to_string(run.stars) + "\n";
  s += "# time " + number(run.seconds) + "\n";
  s += "# frames " + std::to_string(run.start.frames) + "\n";
  s += "# carry " + number(run.start.physicsCarry) + "\n";
  s += "# timescale " + number(run.start.timeScale) + "\n";
  return s + inputLines;
}

std::optional<BestRun> BestRuns::parse(const std::string& text, const std::string& label,
                                       std::string& error, bool withInput) {
  std::istringstream in(text);
  std::string first;
  if (!std::getline(in, first) || first != kMagic) {
    error = "is not a best-run file";
    return std::nullopt;
  }
  BestRun run;
  if (!readHeaderLines(in, run, error)) return std::nullopt;
  // The version must match exactly. readHeader() also gets nothing for such a file, so offer()
  // treats the level as having no kept run and may replace it.
  if (run.version != kGameVersion) {
    error = "was recorded by version " + run.version + " of the game, not this one (" +
            kGameVersion + ")";
    return std::nullopt;
  }
  if (!withInput) return run;
  std::vector<ScriptError> errors;
  // The full text goes in, header included: those lines are comments to the script parser, so line
  // numbers in its errors match the file.
  run.script = parseInputScript(text, label, errors);
  if (!errors.empty()) {
    error = "is damaged: " + errors.front().oneLine();
    return std::nullopt;
  }
  return run;
}

namespace {

bool readWhole(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "none kept";
    return false;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > BestRuns::kMaxFileBytes) {
    error = "is too large to be a best run";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  if (!in && !in.eof()) {
    error = "cannot be read";
    return false;
  }
  text = s.str();
  return true;
}

}  // namespace

std::optional<BestRun> BestRuns::readHeader(const std::string& level) {
  std::string text, error;
  if (!readWhole(fileOf(level), text, error)) return std::nullopt;
  std::optional<BestRun> run = parse(text, fileOf(level).string(), error, false);
  if (run && run->level != level) return std::nullopt;
  return run;
}

std::optional<BestRun> BestRuns::read(const std::string& level, std::string& error) {
  const std::filesystem::path file = fileOf(level);
  std::string text, why;
  std::optional<BestRun> run;
  if (readWhole(file, text, why)) run = parse(text, file.string(), why);
  if (run && run->level != level) {
    why = "was recorded in " + run->level + ", not " + level;
    run.reset();
  }
  // A level that is not in the list gives a null entry, and the scene check is skipped.
  const LevelEntry* entry = engine_.service<LevelProgress>().find(level);
  if (run && entry && run->start.scene != entry->scene) {
    why = "was recorded in scene " + run->start.scene + ", not " + entry->scene;
    run.reset();
  }
  if (run) return run;
  engine_.log().write("best run of " + level + " (" + file.string() + ") " + why);
  // These texts must match the reasons set above and in parse(). "was recorded in" covers a wrong
  // level as well as a wrong scene, and a reason matching none of them counts as damage.
  if (why == "none kept")
    error = "No best run of " + level + " yet";
  else if (why.rfind("was recorded by version", 0) == 0)
    error = "Best run is from another version";
  else if (why.rfind("was recorded in", 0) == 0)
    error = "Best run belongs to another level";
  else
    error = "Best run file is damaged";
  return std::nullopt;
}

bool BestRuns::offer(const std::string& level, int stars, double seconds) {
  const RunRecording& recording = engine_.recording();
  // Only a run the player made in this very scene, from its first frame, can be played back.
  if (engine_.playback() || level.empty() || !recording.active() || recording.interrupted() ||
      recording.scene() != engine_.scene().name())
    return false;
  // Against a kept run of 3 stars in 41.2 s, 3 stars in 40.9 s wins, while 3 stars in 41.2 s or 2
  // stars in 30 s is refused.
  if (std::optional<BestRun> kept = readHeader(level))
    if (kept->stars > stars || (kept->stars == stars && kept->seconds <= seconds)) return false;
  BestRun run;
  run.version = kGameVersion;
  run.level = level;
  run.stars = stars;
  run.seconds = seconds;
  run.start = engine_.recordingStart();
  run.start.frames = recording.frames();
  return writeAtomically(fileOf(level), fileText(run, recording.text()));
}

bool BestRuns::writeAtomically(const std::filesystem::path& file, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The temporary file lies in the same folder, so the rename stays within one file system and
  // replaces the old run in one step.
  const std::filesystem::path temp = file.string() + ".new";
  FILE* out = std::fopen(temp.string().c_str(), "wb");
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
            std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
  // fclose() stands first so that the file is closed even when writing has already failed.
  if (out) ok = std::fclose(out) == 0 && ok;
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    engine_.log().write("best run: cannot write " + file.string() + "; the run is not kept");
    return false;
  }
  persistCommittedChanges();
  return true;
}

bool BestRuns::watch(const std::string& level, std::string& error) {
  std::optional<BestRun> run = read(level, error);
  if (!run) return false;
  auto playback = std::make_unique<Playback>(run->start, std::move(run->script));
  Engine& engine = engine_;
  playback->onLeave([&engine] { engine.service<LevelProgress>().loadLevel(kLevelSelect); });
  // The playback is handed over before the load is requested; it waits there unstarted until the
  // engine begins the scene it was recorded in.
  engine_.playBack(std::move(playback));
  if (engine_.service<LevelProgress>().loadLevel(level)) return true;
  // Without this the playback would stay waiting and could start when its scene is next loaded.
  engine_.playBack(nullptr);
  error = "Cannot open " + level;
  return false;
}

}  // namespace furrow
