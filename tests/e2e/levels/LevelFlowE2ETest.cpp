// The test level played from the command line, as a player would play it: every step of the
// goal shows in the state dumps, the finish lands in the save file, and the clock's failure
// freezes the game until replay restarts it at normal speed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "tests/support/FurrowRun.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::level_flow {

namespace {

using namespace furrow::test;

// Opened by its file (the tests run from the source root); named like the first level's scene,
// it plays as "Level 1".
const std::string kTestLevel = "tests/e2e/levels/data/career01.json";
// Playing as Level 1 it earns by Level 1's star times; its route finishes with about 36 s of its
// 40 left, short of the second star's 45 s on the real level's 120 s clock.
constexpr int kTestLevelStars = 1;

// A fresh save folder for one test.
std::string dataDir(const std::string& tag) {
  std::string dir = tmpPath(tag + ".data");
  std::filesystem::remove_all(dir);
  return dir;
}

using Played = FurrowRun;

Played play(const std::string& scene, int frames, const std::string& script,
            const std::string& dumpAt, const std::string& data, const std::string& tag) {
  return runFurrow(
      tag, {.scene = scene, .frames = frames, .dumpAt = dumpAt, .script = script, .dataDir = data});
}

}  // namespace

TEST(LevelFlowE2E, MissionPlantsAndFinishAreRecordedAndLevelSelectShowsThem) {
  // Drive east along the row: the mission point at x 3, plants at 6, 8, 10, the finish at 14.
  const std::string script =
      "1 axis Horizontal 1\n"
      "180 axis Horizontal release\n"
      "200 press \"Canvas/Success Panel/Continue\"\n";
  const std::string data = dataDir("finish");
  Played r = play(kTestLevel, 205, script, "30,100,190,205", data, "finish");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.frames.size(), 4u);
  const json &early = r.frames[0], &planting = r.frames[1], &atFinish = r.frames[2],
             &after = r.frames[3];

  EXPECT_TRUE(active(early, "Canvas/Mission Done")) << "the mission point is passed";
  EXPECT_FALSE(active(early, "Canvas/Mission Hint"));
  EXPECT_EQ(fieldsOf(early, "Player", "bahce")["sayi"], 0);

  EXPECT_EQ(fieldsOf(planting, "Player", "bahce")["sayi"], 3);
  EXPECT_THROW(nodeAt(planting, "Plants/Plant 1"), std::runtime_error) << "picked plants go";
  EXPECT_TRUE(active(planting, "Finish"));
  EXPECT_GE(fieldsOf(planting, "Player/Dust", "ParticleEffect")["playCount"], 3);

  EXPECT_TRUE(active(atFinish, "Canvas/Success Panel"));
  EXPECT_EQ(atFinish["scene"], "career01");

  EXPECT_EQ(after["scene"], "Level Selects");
  const json& first = fieldsOf(after, "Canvas/Level 1", "LevelSelectEntry");
  EXPECT_TRUE(first["completed"]);
  EXPECT_EQ(first["earned"], kTestLevelStars);
  EXPECT_TRUE(active(after, "Canvas/Level 1/Tick"));
  EXPECT_FALSE(active(after, "Canvas/Level 1/Lock"));
  const json& second = fieldsOf(after, "Canvas/Level 2", "LevelSelectEntry");
  EXPECT_FALSE(second["locked"]) << "finishing level 1 opens level 2";
  EXPECT_EQ(second["earned"], 0);
  EXPECT_TRUE(fieldsOf(after, "Canvas/Level 3", "LevelSelectEntry")["locked"]);
  EXPECT_EQ(r.log.find("\t0\n") != std::string::npos && r.log.find("\t2\n") != std::string::npos,
            true)
      << r.log;

  // The save file itself, read as the game reads it.
  furrow::ComponentRegistry registry;
  furrow::Engine engine(registry);
  furrow::Storage& store = engine.service<furrow::Storage>();
  ASSERT_TRUE(store.openIn(data));
  EXPECT_TRUE(store.file().levelCompleted("Level 1"));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(store.file().levelProperty("Level 1", "star_" + std::to_string(n)),
              n <= kTestLevelStars)
        << n;
}

TEST(LevelFlowE2E, TheClockFreezesTheGameAndReplayRestartsItAtNormalSpeed) {
  // 40 s on the clock at 0.02 s a frame: it runs out about frame 2000.
  const std::string script =
      "2010 axis Horizontal 1\n"
      "2040 press \"Canvas/Failure Panel/Replay\"\n";
  Played r = play(kTestLevel, 2060, script, "1990,2001,2039,2060", dataDir("fail"), "fail");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.frames.size(), 4u);
  const json &before = r.frames[0], &failed = r.frames[1], &frozen = r.frames[2],
             &replayed = r.frames[3];

  EXPECT_FALSE(active(before, "Canvas/Failure Panel"));
  EXPECT_EQ(before["timeScale"], 1.0);

  EXPECT_TRUE(active(failed, "Canvas/Failure Panel"));
  EXPECT_EQ(failed["timeScale"], 0.0);
  EXPECT_EQ(fieldsOf(failed, "Canvas/Timer", "CountDown")["timeLeft"], 0.0);

  EXPECT_EQ(frozen["timeScale"], 0.0);
  EXPECT_EQ(fieldsOf(frozen, "Canvas/Timer", "Text")["text"], "Time:0");
  EXPECT_EQ(nodeAt(frozen, "Player")["position"][0], 0.0) << "a frozen game does not drive";

  EXPECT_EQ(replayed["scene"], "career01");
  EXPECT_EQ(replayed["timeScale"], 1.0);
  EXPECT_FALSE(active(replayed, "Canvas/Failure Panel"));
  EXPECT_GT(fieldsOf(replayed, "Canvas/Timer", "CountDown")["timeLeft"].get<double>(), 39.0);
  EXPECT_GT(nodeAt(replayed, "Player")["position"][0].get<double>(), 0.0) << "moving again";
}

TEST(LevelFlowE2E, EveryHomeScreenStartCountsALaunch) {
  const std::string data = dataDir("launches");
  {
    // Keep the promotion panel off the network: nothing listens on port 1.
    furrow::ComponentRegistry registry;
    furrow::Engine engine(registry);
    furrow::Storage& store = engine.service<furrow::Storage>();
    ASSERT_TRUE(store.openIn(data));
    ASSERT_TRUE(store.setString("promo.host", "http://127.0.0.1:1"));
  }
  for (int launch = 1; launch <= 2; ++launch) {
    Played r = play("giris", 5, "", "", data, "launch" + std::to_string(launch));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fieldsOf(r.frames.back(), "Menu", "GameManager")["launches"], launch);
    EXPECT_FALSE(active(r.frames.back(), "Canvas/Promo Panel"));
  }
}

// The shipped free mode and levels: each loads and plays two seconds without a line in the log.
class ShippedScene : public testing::TestWithParam<const char*> {};

TEST_P(ShippedScene, LoadsAndPlaysWithoutLogLines) {
  const std::string scene = GetParam();
  Played r = play(scene, 120, "", "", dataDir("shipped-" + scene), "shipped-" + scene);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "") << scene;
  EXPECT_EQ(r.frames.back()["scene"], scene);
  EXPECT_EQ(r.frames.back()["timeScale"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(FreeModeAndLevels, ShippedScene,
                         testing::Values("serbest", "level1", "level2", "level3"));

// In each level the tractor, engine started and driven by the keys, reaches the mission gate:
// the sensor it tows rigidly swaps the first hint for the field with its seedlings.
struct MissionDrive {
  const char* scene;
  const char* steer;  // the key turning toward the gate, or "" straight on
  int frames;         // past the gate, short of the first seedling
  friend void PrintTo(const MissionDrive& c, std::ostream* os) { *os << c.scene; }
};

class LevelMission : public testing::TestWithParam<MissionDrive> {};

TEST_P(LevelMission, DrivingThroughTheGateOpensTheField) {
  const MissionDrive d = GetParam();
  std::string script = "5 key down E\n8 key up E\n30 key down W\n";
  if (*d.steer) script += std::string("250 key down ") + d.steer + "\n290 key up " + d.steer + "\n";
  const std::string tag = std::string("mission-") + d.scene;
  Played r = play(d.scene, d.frames, script, "1," + std::to_string(d.frames), dataDir(tag), tag);
  ASSERT_EQ(r.status, 0) << r.err;
  const json &start = r.frames[0], &end = r.frames[1];
  EXPECT_FALSE(active(start, "Field Work"));
  EXPECT_TRUE(active(start, "Hints/Mission Hint"));
  EXPECT_TRUE(active(end, "Field Work")) << "the mission gate is passed";
  EXPECT_FALSE(active(end, "Hints/Mission Hint"));
  EXPECT_EQ(fieldsOf(end, "Sensor", "bahce")["sayi"], 0) << "no seedling on the way";
  EXPECT_FALSE(active(end, "Finish"));
  EXPECT_GT(nodeAt(end, "Tractor/Body")["position"][2].get<double>(), 20.0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMission,
                         testing::Values(MissionDrive{"level1", "", 420},
                                         MissionDrive{"level2", "D", 560},
                                         MissionDrive{"level3", "A", 560}),
                         [](const auto& instance) { return std::string(instance.param.scene); });

// Each shipped level won from start to finish by a played-back player (data/levelN-win.txt:
// engine on, throttle, steering in bursts, brakes before the hard turns): the gate, the seedlings
// and the finish are all within reach in the level's time, with slack left for a real player,
// and Continue records the level in a save file of its own.
// The same route is played with the keyboard, with fingers on the on-screen controls (engine
// button, gas and brake pedals, left / right steering, Continue tapped) and with a gamepad
// (A for the engine, the triggers, the left stick); the scripts are the keyboard's, translated.
struct LevelWin {
  const char* scene;
  const char* level;  // the level's name in the save file and on the level-select screen
  int atFinish;       // a frame just after the finish gate, before Continue
  int frames;         // a few frames after Continue, on the level-select screen
  friend void PrintTo(const LevelWin& c, std::ostream* os) { *os << c.scene; }
};

enum class Device { Keyboard, Touch, Gamepad };
void PrintTo(Device d, std::ostream* os) {
  *os << (d == Device::Keyboard ? "keyboard" : d == Device::Touch ? "touch" : "gamepad");
}

// Where the on-screen controls are on the headless 1280 x 720 screen (touch_controls.json).
struct TouchSpot {
  const char* key;  // the keyboard key it stands in for
  int finger;
  int x, y;  // window pixels from the top-left
};
constexpr TouchSpot kTouchSpots[] = {
    {"E", 1, 89, 482},           // ENGINE
    {"W", 2, 1181, 581},         // GAS pedal
    {"A", 3, 99, 621},           // LEFT
    {"D", 4, 265, 621},          // RIGHT
    {"LeftShift", 5, 1015, 621}  // BRAKE pedal
};
constexpr int kContinueX = 640, kContinueY = 510;  // the success panel's Levels

// A thumb moves over a fraction of a second: the stick and the throttle trigger travel as the
// keyboard's axes ease (3 units a second, 0.06 a frame at the tests' 0.02 s), past the dead
// zone; the brake trigger and the buttons are pressed at once.
struct PadControl {
  const char* key;
  const char* what;  // an axis to ramp, or a button
  float full;        // the axis's value at full travel; 0: a button
  bool ramp;         // moved over several frames
};
constexpr PadControl kPadControls[] = {{"E", "a", 0, false},
                                       {"W", "righttrigger", 1, true},
                                       {"A", "leftx", -1, true},
                                       {"D", "leftx", 1, true},
                                       {"LeftShift", "lefttrigger", 1, false}};

void padEvents(std::ostream& out, int frame, const PadControl& p, bool down) {
  if (p.full == 0) {
    out << frame << " pad " << p.what << (down ? " down\n" : " up\n");
    return;
  }
  if (!p.ramp) {
    out << frame << " pad " << p.what << " " << (down ? p.full : 0) << "\n";
    return;
  }
  constexpr int kSteps = 17;  // 1 / 0.06, rounded up
  for (int step = 1; step <= kSteps; ++step) {
    const float eased = std::min(1.0f, step * 0.06f);
    const float travel = down ? eased : 1 - eased;
    const float raw = travel <= 0 ? 0 : p.full * (0.18f + 0.82f * travel);
    out << frame + step - 1 << " pad " << p.what << " " << raw << "\n";
  }
}

// The keyboard script played with another device: each key line and the tap on Continue become
// that device's events; anything the device cannot stand in for fails the test.
std::string translate(const std::string& script, Device device) {
  if (device == Device::Keyboard) return script;
  std::istringstream in(script);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string frame, verb, a, b;
    words >> frame >> verb >> a >> b;
    if (frame.empty() || frame[0] == '#') continue;
    if (verb == "press" && device == Device::Touch) {
      out << frame << " touch down 9 " << kContinueX << " " << kContinueY << "\n"
          << std::stoi(frame) + 2 << " touch up 9\n";
      continue;
    }
    if (verb != "key") {
      out << line << "\n";
      continue;
    }
    bool done = false;
    for (const TouchSpot& t : kTouchSpots)
      if (device == Device::Touch && b == t.key) {
        out << frame << " touch " << a << " " << t.finger;
        if (a == "down") out << " " << t.x << " " << t.y;
        out << "\n";
        done = true;
      }
    for (const PadControl& p : kPadControls)
      if (device == Device::Gamepad && b == p.key) {
        padEvents(out, std::stoi(frame), p, a == "down");
        done = true;
      }
    if (!done) ADD_FAILURE() << "no stand-in for " << line;
  }
  return out.str();
}

const char* deviceName(Device d) {
  return d == Device::Keyboard ? "keyboard" : d == Device::Touch ? "touch" : "gamepad";
}

class LevelWinE2E : public testing::TestWithParam<std::tuple<LevelWin, Device>> {};

TEST_P(LevelWinE2E, ThePlayedRouteFinishesInTimeAndRecordsTheStars) {
  const auto [w, device] = GetParam();
  const std::string keyboard =
      readFile(std::string("tests/e2e/levels/data/") + w.scene + "-win.txt");
  ASSERT_FALSE(keyboard.empty()) << "no winning script for " << w.scene;
  const std::string script = translate(keyboard, device);
  const std::string tag = std::string("win-") + w.scene + "-" + deviceName(device),
                    data = dataDir(tag);
  Played r = play(w.scene, w.frames, script,
                  "0," + std::to_string(w.atFinish) + "," + std::to_string(w.frames), data, tag);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.frames.size(), 3u);
  const json &start = r.frames[0], &atFinish = r.frames[1], &after = r.frames[2];

  EXPECT_FALSE(active(start, "Canvas/Success Panel"));
  const double clock = fieldsOf(start, "Canvas/Timer", "CountDown")["timeLeft"].get<double>();

  ASSERT_EQ(atFinish["scene"], w.scene) << "Continue came too early, or the route never finished";
  EXPECT_TRUE(active(atFinish, "Canvas/Success Panel")) << "the finish gate is reached";
  EXPECT_FALSE(active(atFinish, "Canvas/Failure Panel"));
  const json& garden = fieldsOf(atFinish, "Sensor", "bahce");
  EXPECT_GE(garden["sayi"].get<int>(), garden["bitkisayi"].get<int>()) << r.log;
  const double left = fieldsOf(atFinish, "Canvas/Timer", "CountDown")["timeLeft"].get<double>();
  EXPECT_GT(left, 0.0);
  EXPECT_GE(left, 0.1 * clock) << "a real player needs some slack: " << left << " of " << clock;
  EXPECT_EQ(atFinish["timeScale"], 1.0);

  EXPECT_EQ(fieldsOf(atFinish, "Canvas/Success Panel/Sheet/Stars", "StarRow")["earned"], 3)
      << "a good run earns every star: " << left << " s left";

  EXPECT_EQ(after["scene"], "Level Selects");
  const std::string entry = std::string("Canvas/") + w.level;
  EXPECT_EQ(fieldsOf(after, entry + "/Name", "Text")["text"], w.level);
  EXPECT_EQ(fieldsOf(after, entry + "/Stars", "StarRow")["earned"], 3);
  EXPECT_TRUE(active(after, entry + "/Tick"));

  furrow::ComponentRegistry registry;
  furrow::Engine engine(registry);
  furrow::Storage& store = engine.service<furrow::Storage>();
  ASSERT_TRUE(store.openIn(data));
  EXPECT_TRUE(store.file().levelCompleted(w.level));
  for (const char* star : {"star_1", "star_2", "star_3"})
    EXPECT_TRUE(store.file().levelProperty(w.level, star)) << star;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelWinE2E,
    testing::Combine(testing::Values(LevelWin{"level1", "Level 3", 600, 666},
                                     LevelWin{"level2", "Level 8", 1730, 1806},
                                     LevelWin{"level3", "Level 10", 1290, 1346}),
                     testing::Values(Device::Keyboard, Device::Touch, Device::Gamepad)),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).scene) + "_" + deviceName(std::get<1>(p.param));
    });

}  // namespace e2e::level_flow
