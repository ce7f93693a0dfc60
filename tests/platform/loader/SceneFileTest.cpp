// Scene files through the engine: the build list, settings, awake after every field, and a
// failed load that leaves the running scene alone.

#include "LoaderFixture.h"

namespace furrow::test {
namespace {

TEST(SceneIndex, ListsScenesInBuildOrderWithFullPaths) {
  std::vector<LoadError> errors;
  std::vector<SceneSource> index = readSceneIndex(kLoaderData, errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].name, "yard");
  EXPECT_EQ(index[0].file, kLoaderData + "/scenes/yard.json");
  EXPECT_EQ(index[2].name, "empty");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(index[static_cast<size_t>(i)].buildIndex, i);
}

TEST(SceneIndex, AMissingIndexIsNamed) {
  std::vector<LoadError> errors;
  EXPECT_TRUE(readSceneIndex("/nowhere/assets", errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].oneLine(), "/nowhere/assets/scenes/index.json: cannot open the file");
}

TEST_F(LoaderTest, ASceneLoadsWithSettingsAndAwakesAfterEveryField) {
  ASSERT_TRUE(engine.loadSceneNow("yard").empty());
  Scene& scene = engine.scene();
  EXPECT_EQ(scene.name(), "yard");
  EXPECT_EQ(scene.buildIndex(), 0);
  EXPECT_EQ(scene.settings().gravity, Vec3(0, -5, 0));
  EXPECT_FLOAT_EQ(scene.settings().fogDensity, 0.02f);
  EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.01f);
  // The gate's awake read a mass written further down the file.
  EXPECT_FLOAT_EQ(get<Reader>("Gate").massSeenInAwake, 42);
  EXPECT_FLOAT_EQ(get<Reader>("Tractor A/Wheel R").massSeenInAwake, 30);
}

TEST_F(LoaderTest, AFailedSceneLoadKeepsTheRunningScene) {
  ASSERT_TRUE(engine.loadSceneNow("yard").empty());
  std::vector<LoadError> failed = engine.loadSceneNow("broken");
  ASSERT_EQ(failed.size(), 2u);
  for (const auto& e : failed) EXPECT_TRUE(e.file.ends_with("scenes/broken.json"));
  EXPECT_EQ(failed[0].where, "/nodes/1/components/0/weight");
  EXPECT_EQ(failed[1].where, "/nodes/0/components/0/body");
  EXPECT_EQ(engine.scene().name(), "yard");
  EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.01f);  // the broken file's step not taken
  engine.runFrame(0.02f);
}

}  // namespace
}  // namespace furrow::test
