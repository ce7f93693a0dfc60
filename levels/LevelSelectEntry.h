#pragma once
// LevelSelectEntry: one level's button on the level-select screen. It shows the level's name,
// its earned stars as star images, and a tick once the level is finished or a lock while the
// level before it is not; its Open operation (the entry's button) plays an open level through
// the level-progress package, and its Watch operation plays the level's best run back (the
// entry's small play button, shown once there is one). The first level is always open; a tap on a
// locked one says for a moment, in place of its name, which level opens it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Image;
class Node;
class StarRow;
class Text;

class LevelSelectEntry : public Component {
 public:
  static constexpr const char* kTypeName = "LevelSelectEntry";

  std::string level;          // the level's name in levels.json
  int maxStars = 3;           // star properties looked at: star_1 .. star_<maxStars>
  Text* label = nullptr;      // shows the level's name
  StarRow* stars = nullptr;   // the earned stars
  Node* tick = nullptr;       // shown once the level is finished
  Node* lock = nullptr;       // shown while the level is locked
  Image* face = nullptr;      // the button's face, coloured by the level's state
  Node* watch = nullptr;      // "watch best run": shown once the level has a best run kept
  Node* watchHint = nullptr;  // the screen's line that says what that button does; shown with it

  template <class V>
  void fields(V& v) {
    v("level", level);
    v("maxStars", maxStars);
    v("label", label, kOptional);
    v("stars", stars, kOptional);
    v("tick", tick, kOptional);
    v("lock", lock, kOptional);
    v("face", face, kOptional);
    v("watch", watch, kOptional);
    v("watchHint", watchHint, kOptional);
    v("locked", locked_, kState);
    v("completed", completed_, kState);
    v("earned", earned_, kState);
    v("noticeLeft", noticeLeft_, kState);
    v("hasBestRun", hasBestRun_, kState);
    v.op("Open", &LevelSelectEntry::Open);
    v.op("Watch", &LevelSelectEntry::Watch);
  }

  void start() override;
  void frameStep() override;
  void Open();
  void Watch();  // plays the level's best run back

 private:
  bool locked_ = false;      // the level before is not finished yet
  bool completed_ = false;   // the level is finished
  int earned_ = 0;           // stars earned
  std::string before_;       // the level that opens this one; empty for the first
  float noticeLeft_ = 0;     // seconds the "finish ... first" notice still shows
  bool hasBestRun_ = false;  // a best run of the level is kept
  void notice(const std::string& text);
};

}  // namespace furrow
