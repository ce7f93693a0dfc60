#pragma once
// StarThresholds: the stars a finish earns, from the time left on the countdown when the success
// panel shows: one star for finishing, two with `twoStars` seconds left, three with `threeStars`.
// It hands the number to the level's win (which records that many stars as the panel shows),
// shows the stars and the time on the panel, and keeps the level's best time in the save file.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class CountDown;
class Node;
class Text;
class win;

class StarThresholds : public Component {
 public:
  static constexpr const char* kTypeName = "StarThresholds";
  static constexpr const char* kBestTimePrefix = "bestTime.";  // save-file key, + level name

  CountDown* clock = nullptr;  // the level's countdown
  win* winner = nullptr;       // the level's end, whose starsCount is set
  Node* panel = nullptr;       // the success panel; its showing decides the stars
  float twoStars = 20;         // seconds left for two stars
  float threeStars = 40;       // seconds left for three stars
  Text* starsText = nullptr;   // shows the stars earned
  Text* timeText = nullptr;    // shows the time taken and the best time

  int stars() const { return earned; }
  // 1, 2 or 3 for a finish with `left` seconds on the clock.
  static int starsFor(float left, float two, float three);

  template <class V>
  void fields(V& v) {
    v("clock", clock);
    v("winner", winner);
    v("panel", panel);
    v("twoStars", twoStars);
    v("threeStars", threeStars);
    v("starsText", starsText, kOptional);
    v("timeText", timeText, kOptional);
    v("earned", earned, kState);
    v("timeTaken", timeTaken, kState);
  }

  void start() override;
  void frameStep() override;

 private:
  void decide();

  float startTime = 0;  // seconds on the clock at the start
  int earned = 0;       // stars of this finish; 0 until the panel shows
  float timeTaken = 0;  // seconds from the start to the finish
};

}  // namespace furrow
