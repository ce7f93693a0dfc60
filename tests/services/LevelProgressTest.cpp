// The level-progress package and the Storage service on a real save file: the game's four
// operations, progress kept across engines (that is, across launches), and bad level names.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/levels/LevelProgress.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

bool logHas(Engine& engine, std::string_view part) {
  for (const auto& line : engine.log().lines())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

struct LevelProgressTest : ::testing::Test {
  TempDir data;
  ComponentRegistry registry;

  std::unique_ptr<Engine> launch(std::string assets = FURROW_SOURCE_DIR "/assets") {
    auto engine = std::make_unique<Engine>(registry, EngineConfig{.assetsDir = assets});
    EXPECT_TRUE(engine->service<Storage>().openIn(data.path()));
    return engine;
  }
};

}  // namespace

TEST_F(LevelProgressTest, ReadsTheLevelListInOrder) {
  auto engine = launch();
  const auto& levels = engine->service<LevelProgress>().levels();
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels[0].name, "Level Select");
  EXPECT_EQ(levels[0].scene, "Level Selects");
  EXPECT_EQ(levels[1].name, "Level 1");
}

TEST_F(LevelProgressTest, FinishingALevelIsKeptAcrossLaunches) {
  {
    auto engine = launch();
    engine->resetScene("career01");
    LevelProgress& levels = engine->service<LevelProgress>();
    const std::string current = levels.currentLevel();
    ASSERT_EQ(current, "Level 1");
    for (int n = 1; n <= 3; ++n)
      EXPECT_TRUE(levels.setLevelProperty(current, "star_" + std::to_string(n), true));
    EXPECT_TRUE(levels.setLevelCompleted(current, true));
    EXPECT_TRUE(levels.loadLevel("Level Select"));
    // The load happens at the end of the frame; until then the level is still being played.
    EXPECT_EQ(levels.currentLevel(), "Level 1");
    engine->runFrame(0.02f);
    // Either the level-select scene is there and loaded, or the engine says it is missing.
    EXPECT_TRUE(engine->scene().name() == "Level Selects" || logHas(*engine, "Level Selects"));
  }
  auto engine = launch();
  LevelProgress& levels = engine->service<LevelProgress>();
  EXPECT_TRUE(levels.levelCompleted("Level 1"));
  EXPECT_TRUE(levels.levelProperty("Level 1", "star_3"));
  EXPECT_FALSE(levels.levelProperty("Level 1", "star_4"));
  EXPECT_FALSE(levels.levelCompleted("Level 2"));
  EXPECT_EQ(engine->service<Storage>().folder(), data.path());
}

TEST_F(LevelProgressTest, UnknownLevelsAreRefusedWithALogLine) {
  auto engine = launch();
  engine->resetScene("giris");
  LevelProgress& levels = engine->service<LevelProgress>();
  EXPECT_EQ(levels.currentLevel(), "");
  EXPECT_FALSE(levels.loadLevel("Level 99"));
  EXPECT_TRUE(logHas(*engine, "no level named \"Level 99\""));
  EXPECT_FALSE(levels.setLevelCompleted(levels.currentLevel(), true).saved());
  EXPECT_FALSE(levels.setLevelProperty("Level 99", "star_1", true).saved());
  EXPECT_FALSE(levels.levelCompleted("Level 99"));
}

TEST_F(LevelProgressTest, MalformedLevelListIsReportedWithFileAndPlace) {
  TempDir assets;
  std::ofstream(assets / "levels.json")
      << R"({ "levels": [ { "name": "Level 1", "scene": "level1" }, { "name": 4 } ] })";
  auto engine = launch(assets.path().string());
  const auto& levels = engine->service<LevelProgress>().levels();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(engine->log().lines().size(), 1u);
  EXPECT_TRUE(logHas(*engine, "levels.json: at /levels/1"));
}

// A setting given for one run is read before the save file and never reaches it, so the next
// launch sees the saved value again.
TEST(StorageSessionSettings, AreReadFirstAndNeverSaved) {
  TempDir dir;
  {
    ComponentRegistry registry;
    Engine engine(registry);
    Storage& storage = engine.service<Storage>();
    ASSERT_TRUE(storage.openIn(dir.path()));
    ASSERT_TRUE(storage.setString("promo.host", "https://saved.example").saved());
    storage.setForSession("promo.host", "http://127.0.0.1:8080");
    storage.setForSession("only.now", "yes");
    EXPECT_EQ(storage.getString("promo.host"), "http://127.0.0.1:8080");
    EXPECT_TRUE(storage.hasKey("only.now"));
  }
  ComponentRegistry registry;
  Engine engine(registry);
  Storage& storage = engine.service<Storage>();
  ASSERT_TRUE(storage.openIn(dir.path()));
  EXPECT_EQ(storage.getString("promo.host"), "https://saved.example");
  EXPECT_FALSE(storage.hasKey("only.now"));
}
