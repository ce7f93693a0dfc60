#pragma once
// CareerProgress: the level-select screen's summary: the stars earned over every level of
// levels.json out of the stars there are to earn, "Stars: 14/36".

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;

class CareerProgress : public Component {
 public:
  static constexpr const char* kTypeName = "CareerProgress";

  Text* totalStars = nullptr;  // shows the stars earned
  int starsPerLevel = 3;       // star properties looked at per level

  template <class V>
  void fields(V& v) {
    v("totalStars", totalStars, kOptional);
    v("starsPerLevel", starsPerLevel);
    v("earned", earned, kState);
  }

  void start() override;

 private:
  int earned = 0;  // stars over all levels
};

}  // namespace furrow
