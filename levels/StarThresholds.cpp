/*
 * Notes the countdown at start, then watches the panel each frame and settles the finish once,
 * when it first shows. The time left gives the stars and the time taken, which go to win, the
 * panel texts and the stored records. As starsFor never returns less than 1, an earned of 0 means
 * not yet decided.
 */
#include "levels/StarThresholds.h"

#include <cmath>

#include "levels/CountDown.h"
#include "levels/win.h"
#include "platform/levels/BestRuns.h"
#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Text.h"

namespace furrow {

int StarThresholds::starsFor(float left, float two, float three) {
  if (left >= three) return 3;
  if (left >= two) return 2;
  return 1;
}

void StarThresholds::start() {
  if (clock) startTime = clock->timeLeft;
}

void StarThresholds::frameStep() {
  if (earned == 0 && panel && panel->activeInHierarchy()) decide();
}

void StarThresholds::decide() {
  const float left = clock ? clock->timeLeft : 0;
  earned = starsFor(left, twoStars, threeStars);
  // From 90 at the start with 35 left this is 55; seconds fined off the countdown count as time
  // taken too.
  timeTaken = startTime - left;
  if (winner) winner->starsCount = earned;
  if (starsText) {
    std::string s;
    // Two stars give "* * -".
    for (int i = 1; i <= 3; ++i) s += i <= earned ? (i > 1 ? " *" : "*") : (i > 1 ? " -" : "-");
    starsText->text = s;
  }
  // Best time: the shortest finish so far, kept per level in the save file.
  Storage& store = engine().service<Storage>();
  const std::string level = engine().service<LevelProgress>().currentLevel();
  const std::string key = kBestTimePrefix + level;
  // The run itself, for "watch best run" on the level-select screen.
  engine().service<BestRuns>().offer(level, earned, timeTaken);
  // A missing record reads as 0, which makes the first finish a new best.
  const double best = store.getFloat(key, 0);
  const bool newBest = best <= 0 || timeTaken < best;
  if (newBest) (void)store.setFloat(key, timeTaken);
  if (timeText) {
    const int taken = static_cast<int>(std::lround(timeTaken));
    // Rounding is for display only: 54.6 beats 54.9 although both show as 55.
    const int shown = static_cast<int>(std::lround(newBest ? timeTaken : best));
    timeText->text = "Time " + std::to_string(taken) + " s" +
                     (newBest ? ", a new best!" : " (best " + std::to_string(shown) + " s)");
  }
}

}  // namespace furrow
