// Best-run replays played by the built `furrow` as a player would: Level 2 won by its committed
// route keeps that run beside the save file; "watch best run" on the level-select screen plays
// it back to the same finish, with the player's presses refused, and holds still on it; only a
// better run replaces the kept one; a file that cannot be played is refused with a reason.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/GameVersion.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::best_run {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const char* kWinScript = "tests/e2e/levels/data/career02-win.txt";
constexpr int kWatchFrame = 3;  // the frame "watch best run" is tapped in

std::string tmpPath(const std::string& name) {
  fs::create_directories(FURROW_E2E_TMP "/best-run");
  return std::string(FURROW_E2E_TMP "/best-run") + "/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string freshDir(const std::string& tag) {
  const std::string dir = tmpPath(tag + ".data");
  fs::remove_all(dir);
  return dir;
}

std::string keptFile(const std::string& data) {
  return data + "/replays/Level_2.replay";
}

// Plays `scene` headless at 0.02 s a frame and returns the dumped frames (empty on failure).
std::vector<json> play(const std::string& scene, int frames, const std::string& script,
                       const std::string& dumpAt, const std::string& data) {
  const std::string dump = tmpPath(fs::path(data).filename().string() + ".json");
  const std::string cmd = std::string("'") + FURROW_EXE + "' --headless --scene '" + scene +
                          "' --frames " + std::to_string(frames) + " --dt 0.02 --data-dir '" +
                          data + "' --input '" + script + "' --dump '" + dump + "' --dump-at " +
                          dumpAt + " 2>/dev/null";
  const int raw = std::system(cmd.c_str());
  if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return {};
  return json::parse(readFile(dump))["frames"].get<std::vector<json>>();
}

std::string watchScript(const std::string& name, const std::string& more = "") {
  const std::string path = tmpPath(name + ".txt");
  // After the screen's first frame, as a player's tap comes.
  std::ofstream(path) << kWatchFrame << " call \"Canvas/Level 2\" LevelSelectEntry.Watch\n" << more;
  return path;
}

std::map<std::string, json> nodesOf(const json& frame) {
  std::map<std::string, json> out;
  for (const json& n : frame["nodes"]) out[n["path"]] = n;
  return out;
}

const json& fieldsOf(const json& frame, const std::string& path, const std::string& type) {
  for (const json& n : frame["nodes"])
    if (n["path"] == path)
      for (const json& c : n["components"])
        if (c["type"] == type) return c["fields"];
  throw std::runtime_error("no " + type + " on " + path);
}

bool active(const json& frame, const std::string& path) {
  for (const json& n : frame["nodes"])
    if (n["path"] == path) return n["active"].get<bool>();
  return false;
}

// The header line `key` of a kept run, e.g. "3" for "# stars 3".
std::string headerValue(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# " + key + " ", 0) == 0) return line.substr(key.size() + 3);
  return "";
}

std::string header(const std::string& version, const std::string& level, const std::string& scene,
                   int stars, double seconds) {
  std::ostringstream s;
  s << "# furrow best run 1\n# version " << version << "\n# level " << level << "\n# scene "
    << scene << "\n# stars " << stars << "\n# time " << seconds
    << "\n# frames 10\n# carry 0\n# timescale 1\n1 dt 0.02\n";
  return s.str();
}

void keep(const std::string& data, const std::string& text) {
  fs::create_directories(data + "/replays");
  std::ofstream(keptFile(data), std::ios::binary) << text;
}

// Every node as the run left it, but the badge (in place of the level's pause button) and the
// best-time line (the run is kept now).
void expectSameFinish(const json& run, const json& playback) {
  const auto expected = nodesOf(run), actual = nodesOf(playback);
  int compared = 0;
  for (const auto& [path, node] : expected) {
    if (path.rfind("Canvas/Replay Badge", 0) == 0 || path.rfind("Canvas/Pause Button", 0) == 0 ||
        path == "Canvas/Success Panel/Sheet/Best")
      continue;
    ASSERT_TRUE(actual.count(path)) << path;
    EXPECT_EQ(actual.at(path), node) << path << " differs in the playback";
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

}  // namespace

TEST(BestRun, TheWinningRunIsKeptAndPlaysBackToTheSameFinish) {
  const std::string data = freshDir("best-won");
  ASSERT_FALSE(play("career02", 900, kWinScript, "900", data).empty());
  const std::string kept = readFile(keptFile(data));
  ASSERT_FALSE(kept.empty()) << "the run is kept";
  EXPECT_LT(kept.size(), 1000u) << "a few lines for a 17 s level";
  EXPECT_EQ(headerValue(kept, "stars"), "3");
  const int finish = std::stoi(headerValue(kept, "frames"));

  // The same route once more, dumped at its finish; the playback's frame 1 follows the tap's.
  const std::vector<json> played =
      play("career02", finish, kWinScript, std::to_string(finish), freshDir("best-won-again"));
  ASSERT_EQ(played.size(), 1u);
  // Paused from frame 200 for 60 frames, which play nothing.
  const int last = kWatchFrame + finish + 60;
  const std::string at = std::to_string(last), later = std::to_string(last + 40);
  const std::string exitAt = std::to_string(last + 50), back = std::to_string(last + 55);
  // The player's presses go nowhere during the playback; its own pause and exit answer.
  const std::string script = watchScript(
      "watch",
      "200 press \"Canvas/Replay Badge/Pause\"\n260 press \"Canvas/Replay Badge/Pause\"\n"
      "300 press \"Canvas/Pause Button\"\n301 release \"Canvas/Pause Button\"\n" +
          exitAt + " press \"Canvas/Replay Badge/Exit\"\n");
  const std::vector<json> watched =
      play("Level Selects", last + 55, script,
           std::to_string(last - 1) + "," + at + "," + later + "," + back, data);
  ASSERT_EQ(watched.size(), 4u);
  const json &before = watched[0], &end = watched[1], &held = watched[2], &left = watched[3];
  EXPECT_EQ(fieldsOf(before, "Stars", "StarThresholds")["earned"], 0) << "the pause held it back";
  EXPECT_FALSE(active(before, "Canvas/Pause Panel")) << "the player's pause was refused";
  ASSERT_EQ(end["scene"], "career02");
  EXPECT_TRUE(active(end, "Canvas/Replay Badge"));
  EXPECT_EQ(fieldsOf(end, "Canvas/Replay Badge/Plate", "Text")["text"],
            "Replay - end of the best run");
  EXPECT_EQ(fieldsOf(end, "Stars", "StarThresholds")["earned"], 3);
  expectSameFinish(played[0], end);
  EXPECT_EQ(nodesOf(held), nodesOf(end)) << "the playback holds still on its last frame";
  EXPECT_EQ(left["scene"], "Level Selects") << "exit goes back to the levels";
  EXPECT_TRUE(active(left, "Canvas/Level 2/Watch"));
  EXPECT_EQ(readFile(keptFile(data)), kept) << "a playback keeps nothing of its own";
}

TEST(BestRun, OnlyABetterRunReplacesTheKeptOne) {
  // The committed route earns 3 stars in about 16.8 s.
  struct Case {
    const char* name;
    std::string kept;
    bool replaced;
  };
  const Case cases[] = {
      {"faster", header(furrow::kGameVersion, "Level 2", "career02", 3, 5), false},
      {"fewer-stars", header(furrow::kGameVersion, "Level 2", "career02", 2, 1), true},
      {"slower", header(furrow::kGameVersion, "Level 2", "career02", 3, 99), true},
      {"old-version", header("0.0.1", "Level 2", "career02", 3, 1), true},
      {"damaged", "# furrow best run 1\n# stars lots\n", true},
  };
  for (const Case& c : cases) {
    const std::string data = freshDir(std::string("best-") + c.name);
    keep(data, c.kept);
    ASSERT_FALSE(play("career02", 900, kWinScript, "900", data).empty()) << c.name;
    const std::string now = readFile(keptFile(data));
    EXPECT_EQ(now == c.kept, !c.replaced) << c.name;
    if (c.replaced) {
      EXPECT_EQ(headerValue(now, "stars"), "3") << c.name;
    }
    EXPECT_FALSE(fs::exists(keptFile(data) + ".new")) << c.name;
  }
}

TEST(BestRun, AFileThatCannotBePlayedIsRefusedWithAReason) {
  const std::string good = header(furrow::kGameVersion, "Level 2", "career02", 3, 5);
  struct Case {
    const char* name;
    std::string file;  // empty: none kept
    const char* notice;
  };
  const Case cases[] = {
      {"none", "", "No best run of Level 2 yet"},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "Best run file is damaged"},
      {"bad-line", good + "20 key down Wx\n", "Best run file is damaged"},
      {"old-version", header("0.0.1", "Level 2", "career02", 3, 5),
       "Best run is from another version"},
      {"other-level", header(furrow::kGameVersion, "Level 3", "level1", 3, 5),
       "Best run belongs to another level"},
      {"other-scene", header(furrow::kGameVersion, "Level 2", "career03", 3, 5),
       "Best run belongs to another level"},
  };
  for (const Case& c : cases) {
    const std::string data = freshDir(std::string("refused-") + c.name);
    if (!c.file.empty()) keep(data, c.file);
    const std::vector<json> frames = play("Level Selects", 5, watchScript("refuse"), "5", data);
    ASSERT_EQ(frames.size(), 1u) << c.name;
    EXPECT_EQ(frames[0]["scene"], "Level Selects") << c.name;
    EXPECT_EQ(fieldsOf(frames[0], "Canvas/Level 2/Name", "Text")["text"], c.notice) << c.name;
  }
}

// A window's frame times change from frame to frame; kept in whole milliseconds they play back
// bit for bit, a few bytes a frame.
TEST(BestRun, ChangingFrameTimesPlayBackTheSame) {
  const std::string script = tmpPath("jitter.txt");
  {
    const int ms[] = {19, 21, 20, 22, 18, 20};
    std::ofstream out(script);
    for (int f = 1; f <= 900; f += 40) {
      out << f << " frametimes";
      for (int i = 0; i < 40; ++i) out << " " << ms[(f - 1 + i) % 6];
      out << "\n";
    }
    out << readFile(kWinScript);
  }
  const std::string data = freshDir("best-jitter");
  ASSERT_FALSE(play("career02", 900, script, "900", data).empty());
  const std::string kept = readFile(keptFile(data));
  ASSERT_NE(kept.find(" frametimes "), std::string::npos) << kept;
  const int finish = std::stoi(headerValue(kept, "frames"));
  EXPECT_LT(kept.size(), static_cast<size_t>(finish) * 5) << "a few bytes a frame";
  const std::vector<json> played =
      play("career02", finish, script, std::to_string(finish), freshDir("best-jitter-again"));
  const std::vector<json> watched = play("Level Selects", kWatchFrame + finish, watchScript("jw"),
                                         std::to_string(kWatchFrame + finish), data);
  ASSERT_EQ(played.size(), 1u);
  ASSERT_EQ(watched.size(), 1u);
  ASSERT_EQ(watched[0]["scene"], "career02");
  expectSameFinish(played[0], watched[0]);
}

}  // namespace e2e::best_run
