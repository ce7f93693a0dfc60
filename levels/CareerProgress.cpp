/*
 * Walks the level list once at start, looks up every star property by its number and writes earned
 * and possible stars.
 */
#include "levels/CareerProgress.h"

#include "levels/win.h"
#include "platform/levels/LevelProgress.h"
#include "platform/ui/Text.h"

namespace furrow {

void CareerProgress::start() {
  LevelProgress& progress = engine().service<LevelProgress>();
  int levels = 0;
  earned = 0;
  for (const LevelEntry& e : progress.levels()) {
    // Skipped before counting: 12 levels of 3 stars give 36, not 39.
    if (e.name == win::kLevelSelectLevel) continue;
    ++levels;
    for (int n = 1; n <= starsPerLevel; ++n)
      if (progress.levelProperty(e.name, win::kStarPrefix + std::to_string(n))) ++earned;
  }
  if (totalStars)
    totalStars->text =
        "Stars: " + std::to_string(earned) + "/" + std::to_string(levels * starsPerLevel);
}

}  // namespace furrow
