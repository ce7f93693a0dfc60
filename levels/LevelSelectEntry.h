#pragma once
// LevelSelectEntry: one level on the level-select screen. Its label shows the level's name, the
// stars it has earned and whether it is done; its Open operation (the entry's button) plays it
// through the level-progress package.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;

class LevelSelectEntry : public Component {
 public:
  static constexpr const char* kTypeName = "LevelSelectEntry";

  std::string level;      // the level's name in levels.json
  int maxStars = 3;       // star properties looked at: star_1 .. star_<maxStars>
  Text* label = nullptr;  // shows name, stars and the completed mark

  template <class V>
  void fields(V& v) {
    v("level", level);
    v("maxStars", maxStars);
    v("label", label, kOptional);
    v.op("Open", &LevelSelectEntry::Open);
  }

  void start() override;
  void Open();

  // "Level 1 **- done": one '*' per earned star, '-' per missing one.
  static std::string describe(const std::string& level, const std::vector<bool>& stars,
                              bool completed);
};

}  // namespace furrow
