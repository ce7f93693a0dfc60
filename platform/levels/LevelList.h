#pragma once
// The ordered list of levels from assets/levels.json: each level has a name the game and the
// level-select screen use, and the scene that plays it.
//
//   { "levels": [ { "name": "Level Select", "scene": "Level Selects" },
//                 { "name": "Level 1", "scene": "level1" } ] }

#include <filesystem>
#include <string>
#include <vector>

namespace furrow {

struct LevelEntry {
  std::string name;
  std::string scene;
};

// Reads the list; on a missing or malformed file returns what it could and sets `error` to one
// line naming the file and the place.
std::vector<LevelEntry> readLevelList(const std::filesystem::path& file, std::string& error);

}  // namespace furrow
