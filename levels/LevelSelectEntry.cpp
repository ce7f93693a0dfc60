#include "levels/LevelSelectEntry.h"

#include "levels/win.h"
#include "platform/levels/LevelProgress.h"
#include "platform/ui/Text.h"

namespace furrow {

std::string LevelSelectEntry::describe(const std::string& level, const std::vector<bool>& stars,
                                       bool completed) {
  std::string text = level + " ";
  for (bool star : stars) text += star ? '*' : '-';
  if (completed) text += " done";
  return text;
}

void LevelSelectEntry::start() {
  if (!label) return;
  LevelProgress& progress = engine().service<LevelProgress>();
  if (!progress.find(level)) {
    scene().log().write("LevelSelectEntry on '" + node().path() + "': no level named \"" + level +
                        "\" in levels.json");
    return;
  }
  std::vector<bool> stars;
  for (int n = 1; n <= maxStars; ++n)
    stars.push_back(progress.levelProperty(level, win::kStarPrefix + std::to_string(n)));
  label->text = describe(level, stars, progress.levelCompleted(level));
}

void LevelSelectEntry::Open() {
  engine().service<LevelProgress>().loadLevel(level);
}

}  // namespace furrow
