// The career's levels played from the command line as a player would: each one won by its
// committed replay (data/<scene>-win.txt) with the stars the route earns landing in the save
// file, and each one lost by a replay that misses the goal, which shows the failure panel and
// freezes the game. Every case is its own CTest case, so they run side by side.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::career {

namespace {

using nlohmann::json;

std::string tmpPath(const std::string& name) {
  std::filesystem::create_directories(FURROW_E2E_TMP "/career");
  return std::string(FURROW_E2E_TMP "/career") + "/" + name;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct PlayedRun {
  int status = -1;
  std::string err;
  std::vector<json> frames;
};

// Plays `scene` with the script file (empty: no input) and dumps the frames of `dumpAt`.
PlayedRun play(const std::string& scene, int frames, const std::string& script,
               const std::string& dumpAt, const std::string& data, const std::string& tag) {
  const std::string dump = tmpPath(tag + ".json"), err = tmpPath(tag + ".err");
  std::string cmd = std::string("'") + FURROW_EXE + "' --headless --scene '" + scene +
                    "' --frames " + std::to_string(frames) + " --dt 0.02 --data-dir '" + data +
                    "' --dump '" + dump + "' --dump-at " + dumpAt;
  if (!script.empty()) cmd += " --input '" + script + "'";
  cmd += " 2>'" + err + "'";
  PlayedRun r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = readFile(err);
  if (r.status == 0) r.frames = json::parse(readFile(dump))["frames"].get<std::vector<json>>();
  return r;
}

const json* nodeAt(const json& frame, const std::string& path) {
  for (const json& n : frame["nodes"])
    if (n["path"] == path) return &n;
  return nullptr;
}

bool active(const json& frame, const std::string& path) {
  const json* n = nodeAt(frame, path);
  return n && (*n)["active"].get<bool>();
}

const json& fieldsOf(const json& frame, const std::string& path, const std::string& type) {
  const json* n = nodeAt(frame, path);
  if (!n) throw std::runtime_error("no node " + path);
  for (const json& c : (*n)["components"])
    if (c["type"] == type) return c["fields"];
  throw std::runtime_error("no " + type + " on " + path);
}

struct CareerLevel {
  const char* scene;
  const char* level;  // its name in levels.json and the save file
  int atFinish;       // a frame with the success panel up, before the replay taps Continue
  int frames;         // a few frames after Continue
  int stars;          // the stars the committed route earns
  int failFrames;     // frames after which the failing replay has run out of time
  friend void PrintTo(const CareerLevel& c, std::ostream* os) { *os << c.scene; }
};

std::string dataDir(const std::string& tag) {
  std::string dir = tmpPath(tag + ".data");
  std::filesystem::remove_all(dir);
  return dir;
}

class CareerE2E : public testing::TestWithParam<CareerLevel> {};

TEST_P(CareerE2E, TheCommittedReplayWinsWithItsStars) {
  const CareerLevel c = GetParam();
  const std::string tag = std::string("career-win-") + c.scene, data = dataDir(tag);
  const std::string script = std::string("tests/e2e/levels/data/") + c.scene + "-win.txt";
  PlayedRun r = play(c.scene, c.frames, script,
                     std::to_string(c.atFinish) + "," + std::to_string(c.frames), data, tag);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.frames.size(), 2u);
  const json &atFinish = r.frames[0], &after = r.frames[1];
  ASSERT_EQ(atFinish["scene"], c.scene);
  EXPECT_TRUE(active(atFinish, "Canvas/Success Panel")) << "the goal is done in time";
  EXPECT_FALSE(active(atFinish, "Canvas/Failure Panel"));
  EXPECT_EQ(fieldsOf(atFinish, "Stars", "StarThresholds")["earned"], c.stars)
      << "time left " << fieldsOf(atFinish, "Canvas/Timer", "CountDown")["timeLeft"].get<double>();
  EXPECT_EQ(after["scene"], "Level Selects");

  furrow::ComponentRegistry registry;
  furrow::Engine engine(registry);
  furrow::Storage& store = engine.service<furrow::Storage>();
  ASSERT_TRUE(store.openIn(data));
  EXPECT_TRUE(store.file().levelCompleted(c.level));
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(store.file().levelProperty(c.level, "star_" + std::to_string(n)), n <= c.stars) << n;
  EXPECT_GT(store.getFloat(std::string("bestTime.") + c.level), 0.0) << "the best time is kept";
}

// A player who closes the game on the success panel, never tapping it, keeps what the finish
// earned: the stars and the completed flag are in the save file as the panel shows.
TEST(CareerFinish, TheStarsAreKeptWithoutTappingTheSuccessPanel) {
  const std::string tag = "career-finish-kept", data = dataDir(tag);
  std::string route = readFile("tests/e2e/levels/data/career03-win.txt");
  route = route.substr(0, route.rfind('\n', route.rfind("press")) + 1);  // all but the tap
  const std::string script = tmpPath(tag + ".txt");
  std::ofstream(script) << route;
  PlayedRun r = play("career03", 860, script, "860", data, tag);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(active(r.frames[0], "Canvas/Success Panel"));

  furrow::ComponentRegistry registry;
  furrow::Engine engine(registry);
  furrow::Storage& store = engine.service<furrow::Storage>();
  ASSERT_TRUE(store.openIn(data));
  EXPECT_TRUE(store.file().levelCompleted("Level 4"));
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(store.file().levelProperty("Level 4", "star_" + std::to_string(n))) << n;
}

TEST_P(CareerE2E, AReplayThatMissesTheGoalShowsTheFailurePanel) {
  const CareerLevel c = GetParam();
  const std::string tag = std::string("career-fail-") + c.scene;
  std::string script = std::string("tests/e2e/levels/data/") + c.scene + "-fail.txt";
  if (!std::filesystem::exists(script)) script.clear();  // standing still misses every goal
  PlayedRun r =
      play(c.scene, c.failFrames, script, std::to_string(c.failFrames), dataDir(tag), tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json& end = r.frames.back();
  EXPECT_TRUE(active(end, "Canvas/Failure Panel"));
  EXPECT_FALSE(active(end, "Canvas/Success Panel"));
  EXPECT_EQ(end["timeScale"], 0.0) << "the game freezes";
}

INSTANTIATE_TEST_SUITE_P(Career, CareerE2E,
                         testing::Values(CareerLevel{"career01", "Level 1", 1110, 1180, 3, 6120},
                                         CareerLevel{"career02", "Level 2", 880, 900, 3, 2320},
                                         CareerLevel{"career03", "Level 4", 880, 900, 3, 2070},
                                         CareerLevel{"career04", "Level 5", 690, 710, 3, 3070},
                                         CareerLevel{"career05", "Level 6", 1640, 1670, 2, 3070},
                                         CareerLevel{"career06", "Level 7", 700, 720, 3, 3820},
                                         CareerLevel{"career07", "Level 9", 1030, 1050, 2, 2570},
                                         CareerLevel{"career08", "Level 11", 1240, 1260, 3, 4070},
                                         CareerLevel{"career09", "Level 12", 1430, 1450, 2, 3070},
                                         CareerLevel{"career10", "Level 13", 1030, 1050, 3, 4570},
                                         CareerLevel{"career11", "Level 14", 1220, 1250, 3, 4570},
                                         CareerLevel{"career12", "Level 15", 1340, 1370, 3, 4570}),
                         [](const auto& p) { return std::string(p.param.scene); });

// Straight up the road without stopping: the first light is green, the second red, and running
// it costs ten seconds once, however many of the tractor's colliders cross the line.
TEST(CareerRules, RunningARedLightCostsTenSecondsOnce) {
  const std::string tag = "career-red", script = tmpPath("red.txt");
  std::ofstream(script) << "5 key down E\n8 key up E\n30 key down W\n";
  PlayedRun r = play("career05", 720, script, "660,720", dataDir(tag), tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json &before = r.frames[0], &after = r.frames[1];
  EXPECT_EQ(fieldsOf(after, "Stop Line 1", "RedLightRule")["fines"], 0) << "crossed on green";
  EXPECT_EQ(fieldsOf(after, "Stop Line 2", "RedLightRule")["fines"], 1);
  const double lost = fieldsOf(before, "Canvas/Timer", "CountDown")["timeLeft"].get<double>() -
                      fieldsOf(after, "Canvas/Timer", "CountDown")["timeLeft"].get<double>();
  EXPECT_NEAR(lost, 10 + 60 * 0.02, 0.05);
  EXPECT_TRUE(active(after, "HUD/Canvas/Fine")) << "the player is told";
}

// Driven straight over the work stand with the crane still folded: the stand says what to set
// while the tractor is on it, and stays, so the narrow gate never shows.
TEST(CareerRules, TheWorkStandCountsOnlyWithTheCraneSet) {
  const std::string tag = "career-stand", script = tmpPath("stand.txt");
  std::ofstream(script) << "5 key down E\n8 key up E\n30 key down W\n";
  PlayedRun r = play("career11", 600, script, "400,600", dataDir(tag), tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json &on = r.frames[0], &past = r.frames[1];
  EXPECT_TRUE(active(on, "HUD/Canvas/Fine")) << "the notice shows on the stand";
  EXPECT_EQ(fieldsOf(on, "HUD/Canvas/Fine/Label", "Text")["text"], "Paws out, legs down");
  EXPECT_TRUE(active(past, "Work Stand"));
  EXPECT_FALSE(active(past, "Narrow Gate"));
  EXPECT_FALSE(active(past, "HUD/Canvas/Fine")) << "gone once off the stand";
}

// The pallet rides the raised forks over the yard without counting, and counts once set down
// there as a loose body again.
TEST(CareerRules, APalletCountsOnlyOnceSetDown) {
  const std::string tag = "career-pallet";
  PlayedRun r = play("career12", 1000, "tests/e2e/levels/data/career12-win.txt", "600,880,1000",
                     dataDir(tag), tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json &lifted = r.frames[0], &over = r.frames[1], &down = r.frames[2];
  EXPECT_TRUE(fieldsOf(lifted, "Pallet", "ForkCarry")["carried"].get<bool>());
  EXPECT_GT(nodeAt(lifted, "Pallet")->at("position")[1].get<double>(), 0.2) << "off the ground";
  EXPECT_EQ(fieldsOf(over, "Yard Zone", "DeliveryZone")["inside"], 0) << "still on the forks";
  EXPECT_FALSE(active(over, "Finish"));
  EXPECT_FALSE(fieldsOf(down, "Pallet", "ForkCarry")["carried"].get<bool>());
  EXPECT_EQ(fieldsOf(down, "Yard Zone", "DeliveryZone")["inside"], 1);
  EXPECT_TRUE(active(down, "Finish"));
}

// The machine sounds answer to the on-screen controls as to the keys: the hitch clunks once when
// the implement panel hitches a trailer, and the hydraulics whine while ARM UP is held.
TEST(CareerRules, MachineSoundsFollowTheOnScreenControls) {
  const std::string hitchTag = "career-hitch", hitchScript = tmpPath("hitch.txt");
  std::ofstream(hitchScript) << "5 key down E\n8 key up E\n20 press Tractor/Cockpit/Implements\n"
                                "22 release Tractor/Cockpit/Implements\n"
                                "30 press \"Tractor/Cockpit/Panel/Trailer 2\"\n"
                                "32 release \"Tractor/Cockpit/Panel/Trailer 2\"\n";
  PlayedRun hitch = play("career02", 60, hitchScript, "25,60", dataDir(hitchTag), hitchTag);
  ASSERT_EQ(hitch.status, 0) << hitch.err;
  EXPECT_EQ(fieldsOf(hitch.frames[0], "Farm Sounds/Hitch", "HitchSound")["hitches"], 0)
      << "the start makes no sound";
  EXPECT_TRUE(active(hitch.frames[1], "Tractor/Trailers/trailer_2"));
  EXPECT_EQ(fieldsOf(hitch.frames[1], "Farm Sounds/Hitch", "HitchSound")["hitches"], 1);

  // Level 15's loader fitted by frame 30; slot 2 of the hydraulics buttons is then ARM UP.
  const std::string armTag = "career-arm", armScript = tmpPath("arm.txt");
  std::ofstream(armScript) << "5 key down E\n8 key up E\n20 press Tractor/Cockpit/Implements\n"
                              "22 release Tractor/Cockpit/Implements\n"
                              "30 press Tractor/Cockpit/Panel/Loader\n"
                              "32 release Tractor/Cockpit/Panel/Loader\n"
                              "60 press \"Touch Controls/Controls/Hydraulics/Slot 2\"\n"
                              "80 release \"Touch Controls/Controls/Hydraulics/Slot 2\"\n";
  PlayedRun arm = play("career12", 90, armScript, "58,70,90", dataDir(armTag), armTag);
  ASSERT_EQ(arm.status, 0) << arm.err;
  const std::string slot = "Touch Controls/Controls/Hydraulics/Slot 2";
  EXPECT_EQ(fieldsOf(arm.frames[0], slot, "TouchKey")["keys"], json({"Z", "U"}));
  EXPECT_FALSE(fieldsOf(arm.frames[0], "Farm Sounds/Hydraulics", "AudioSource")["playing"]);
  EXPECT_TRUE(fieldsOf(arm.frames[1], "Farm Sounds/Hydraulics", "AudioSource")["playing"]);
  EXPECT_FALSE(fieldsOf(arm.frames[2], "Farm Sounds/Hydraulics", "AudioSource")["playing"]);
}

}  // namespace

// Free mode's deliver job played through: the two crates pushed onto the yellow square tick the
// job on the board and keep it in the save file; after going home and coming back the board
// still ticks it, its flag stands and the square's counter says it is done.
TEST(FreeMode, TheDeliverJobIsDoneAndStaysDoneOnTheNextVisit) {
  const std::string tag = "free-deliver", data = dataDir(tag);
  PlayedRun r =
      play("serbest", 1100, "tests/e2e/levels/data/serbest-deliver.txt", "900,1100", data, tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json &done = r.frames[0], &back = r.frames[1];
  const std::string ticked = "[x] Deliver: push the 2 crates ahead onto the yellow square";
  EXPECT_EQ(fieldsOf(done, "Jobs/Barn Zone", "DeliveryZone")["inside"], 2);
  EXPECT_EQ(fieldsOf(done, "Jobs/Board Canvas/Counter", "Text")["text"], "Crates delivered: 2/2");
  EXPECT_NE(fieldsOf(done, "Jobs/Board Canvas/Board/List", "Text")["text"].get<std::string>().find(
                ticked),
            std::string::npos);
  ASSERT_EQ(back["scene"], "serbest") << "home and back into free mode";
  EXPECT_TRUE(active(back, "Jobs/Deliver Done"));
  EXPECT_EQ(fieldsOf(back, "Jobs/Board", "JobBoard")["finished"], 1);
  EXPECT_NE(fieldsOf(back, "Jobs/Board Canvas/Board/List", "Text")["text"].get<std::string>().find(
                ticked),
            std::string::npos);
  EXPECT_EQ(fieldsOf(back, "Jobs/Board Canvas/Counter", "Text")["text"], "Crates delivered: done");

  furrow::ComponentRegistry registry;
  furrow::Engine engine(registry);
  furrow::Storage& store = engine.service<furrow::Storage>();
  ASSERT_TRUE(store.openIn(data));
  EXPECT_GT(store.getFloat("job.deliver"), 0.0) << "kept for a later run of the game";
}

}  // namespace e2e::career
