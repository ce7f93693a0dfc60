#pragma once
// The level-progress package: which levels there are (assets/levels.json), which one is being
// played, loading a level by its name, and per level a completed flag and named boolean
// properties ("star_1", "star_2", ...) that the level-select screen reads. Progress is kept in
// the save file (Storage), so it survives scene loads and restarts. Reach it with
// `engine().service<LevelProgress>()`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/levels/LevelList.h"
#include "platform/loop/Engine.h"
#include "platform/storage/SaveFile.h"

namespace furrow {

class Storage;

class LevelProgress : public EngineService {
 public:
  explicit LevelProgress(Engine& engine);

  const std::vector<LevelEntry>& levels();
  const LevelEntry* find(std::string_view level);

  // The level being played: the level whose scene is the current scene (until a requested load
  // happens at the end of the frame, that is still the old one); empty in other scenes.
  std::string currentLevel();
  // Asks the engine to load the level's scene at the end of the frame. An unknown name is
  // logged and loads nothing.
  bool loadLevel(std::string_view level);

  bool levelCompleted(std::string_view level);
  SaveResult setLevelCompleted(std::string_view level, bool completed);
  bool levelProperty(std::string_view level, std::string_view name);
  SaveResult setLevelProperty(std::string_view level, std::string_view name, bool value);

 private:
  bool known(std::string_view level, std::string_view doing);

  Engine& engine_;
  std::vector<LevelEntry> levels_;
  bool read_ = false;
  std::string loaded_;  // the level last loaded by name, and its scene
  std::string loadedScene_;
};

}  // namespace furrow
