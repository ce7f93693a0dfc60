#pragma once
// StarRow: a row of star images showing how many of them are earned: gold for each earned star,
// grey for the rest. The level-select entries and the success panel show their stars with it.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Image;

class StarRow : public Component {
 public:
  static constexpr const char* kTypeName = "StarRow";
  static constexpr const char* kEarnedSprite = "ui/icon_star_full";  // sprite of an earned star
  static constexpr const char* kMissingSprite =
      "ui/icon_star_empty";  // sprite of a star not earned

  Image* star1 = nullptr;  // the first star
  Image* star2 = nullptr;  // the second star
  Image* star3 = nullptr;  // the third star

  template <class V>
  void fields(V& v) {
    v("star1", star1);
    v("star2", star2);
    v("star3", star3);
    v("earned", earned_, kState);
  }

  void show(int earned);
  int earned() const { return earned_; }

 private:
  int earned_ = 0;  // stars shown gold, 0..3
};

}  // namespace furrow
