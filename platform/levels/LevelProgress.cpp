/*
 * Answers which levels exist and which one is being played, and passes level loads to the engine
 * and progress flags to the save file. The list is read on first use. Loads and flag writes check
 * the name against it first, while flag reads go straight to the save file.
 */
#include "platform/levels/LevelProgress.h"

#include "platform/storage/Storage.h"

namespace furrow {

LevelProgress::LevelProgress(Engine& engine) : engine_(engine) {}

const std::vector<LevelEntry>& LevelProgress::levels() {
  if (!read_) {
    // Set before reading, so a missing or bad file is logged once and not tried again. The list
    // does not change afterwards, which keeps the pointers from find() valid.
    read_ = true;
    std::string error;
    levels_ =
        readLevelList(std::filesystem::path(engine_.config().assetsDir) / "levels.json", error);
    if (!error.empty()) engine_.log().write(error);
  }
  return levels_;
}

const LevelEntry* LevelProgress::find(std::string_view level) {
  for (const auto& entry : levels())
    if (entry.name == level) return &entry;
  return nullptr;
}

std::string LevelProgress::currentLevel() {
  const std::string& scene = engine_.scene().name();
  // Two levels may play one scene; then the one loaded by name is the one being played.
  if (!loaded_.empty() && scene == loadedScene_) return loaded_;
  // Reached when the scene was not the one last loaded by name, e.g. at startup; the first level
  // in list order that uses the scene is reported.
  for (const auto& entry : levels())
    if (entry.scene == scene) return entry.name;
  return {};
}

bool LevelProgress::loadLevel(std::string_view level) {
  const LevelEntry* entry = find(level);
  if (!entry) {
    engine_.log().write("no level named \"" + std::string(level) + "\" in levels.json");
    return false;
  }
  loaded_ = entry->name;
  loadedScene_ = entry->scene;
  engine_.loadScene(entry->scene);
  return true;
}

// Guards the setters, so a mistyped name is logged and never reaches the save file.
bool LevelProgress::known(std::string_view level, std::string_view doing) {
  if (find(level)) return true;
  engine_.log().write("cannot " + std::string(doing) + ": no level named \"" + std::string(level) +
                      "\" in levels.json");
  return false;
}

bool LevelProgress::levelCompleted(std::string_view level) {
  return engine_.service<Storage>().file().levelCompleted(level);
}

SaveResult LevelProgress::setLevelCompleted(std::string_view level, bool completed) {
  if (!known(level, "mark a level completed")) return {"unknown level"};
  return engine_.service<Storage>().file().setLevelCompleted(level, completed);
}

bool LevelProgress::levelProperty(std::string_view level, std::string_view name) {
  return engine_.service<Storage>().file().levelProperty(level, name);
}

SaveResult LevelProgress::setLevelProperty(std::string_view level, std::string_view name,
                                           bool value) {
  if (!known(level, "set a level property")) return {"unknown level"};
  return engine_.service<Storage>().file().setLevelProperty(level, name, value);
}

}  // namespace furrow
