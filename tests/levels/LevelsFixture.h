#pragma once
// A real engine on the shipped assets (levels.json, the build list) with a save file in a fresh
// folder, and an empty scene named like the level being tried.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/Registration.h"
#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"

namespace furrow::testing {

class LevelsTest : public ::testing::Test {
 protected:
  LevelsTest() {
    registerAllComponents(registry);  // the menus leave for the game's real scenes
    engine = std::make_unique<Engine>(registry,
                                      EngineConfig{std::string(FURROW_SOURCE_DIR) + "/assets"});
    std::string pattern =
        (std::filesystem::temp_directory_path() / "furrow-levels-XXXXXX").string();
    dataDir = mkdtemp(pattern.data());
    EXPECT_TRUE(engine->service<Storage>().openIn(dataDir));
    engine->resetScene("career01", buildIndexOf("career01"));
  }
  ~LevelsTest() override {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  int buildIndexOf(const std::string& scene) {
    const auto& names = engine->sceneNames();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == scene) return static_cast<int>(i);
    ADD_FAILURE() << "no scene " << scene << " in the build list";
    return -1;
  }

  Scene& scene() { return engine->scene(); }
  Node& node(const std::string& name, Node* parent = nullptr) {
    return scene().createNode(name, parent);
  }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine->runFrame(dt);
  }
  LevelProgress& progress() { return engine->service<LevelProgress>(); }
  bool logged(const std::string& line) const {
    for (const auto& l : engine->log().lines())
      if (l.text == line) return true;
    return false;
  }

  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  std::filesystem::path dataDir;
};

}  // namespace furrow::testing
