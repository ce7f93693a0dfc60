#pragma once
// The ordered list of levels from assets/levels.json: each level has a name the game and the
// level-select screen use, the scene that plays it, and optionally the seconds that must be left
// on the clock at the finish for one, two and three stars.
//
//   { "levels": [ { "name": "Level Select", "scene": "Level Selects" },
//                 { "name": "Level 1", "scene": "level1", "stars": [0, 25, 45] } ] }

#include <filesystem>
#include <string>
#include <vector>

namespace furrow {

struct LevelEntry {
  std::string name;
  std::string scene;
  // Seconds left on the clock needed for star 1, 2, 3, ... rising; empty: the level's own count.
  std::vector<float> starTimes;

  // Stars earned with `secondsLeft` on the clock at the finish.
  int starsFor(float secondsLeft) const;
};

// Reads the list; on a missing or malformed file returns what it could and sets `error` to one
// line naming the file and the place.
std::vector<LevelEntry> readLevelList(const std::filesystem::path& file, std::string& error);

}  // namespace furrow
