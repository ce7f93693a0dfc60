/*
 * Fills in one level's button from the saved progress, once, at start: stars, finished or locked
 * state, and whether a best run exists. Open and Watch act on that level, and when they can't, the
 * reason takes the place of the name on the label. The frame step counts that notice down and puts
 * the name back.
 */
#include "levels/LevelSelectEntry.h"

#include "levels/StarRow.h"
#include "levels/win.h"
#include "platform/levels/BestRuns.h"
#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace furrow {

namespace {

// The playable level listed before `level`, skipping the level-select screen; empty for the
// first.
std::string levelBefore(LevelProgress& progress, const std::string& level) {
  // Listed as A, the level-select screen, B: asking for B gives A, since the screen never replaces
  // the name held here.
  std::string before;
  for (const LevelEntry& entry : progress.levels()) {
    if (entry.name == level) return before;
    if (entry.name != win::kLevelSelectLevel) before = entry.name;
  }
  return {};
}

constexpr float kNoticeSeconds = 2.5f;  // long enough to read, short enough not to stay

constexpr Vec4 kOpenFace{0.98f, 0.96f, 0.88f, 1};
constexpr Vec4 kDoneFace{0.80f, 0.92f, 0.70f, 1};
constexpr Vec4 kLockedFace{0.62f, 0.62f, 0.62f, 1};

}  // namespace

void LevelSelectEntry::start() {
  LevelProgress& progress = engine().service<LevelProgress>();
  if (!progress.find(level)) {
    scene().log().write("LevelSelectEntry on '" + node().path() + "': no level named \"" + level +
                        "\" in levels.json");
    return;
  }
  earned_ = 0;
  // Counts the star properties that are set, in any combination: 1 and 3 without 2 earn two.
  for (int n = 1; n <= maxStars; ++n)
    earned_ += progress.levelProperty(level, win::kStarPrefix + std::to_string(n)) ? 1 : 0;
  completed_ = progress.levelCompleted(level);
  before_ = levelBefore(progress, level);
  // A finished level stays open even if the one before it is not finished; an empty name means
  // nothing comes before.
  locked_ = !completed_ && !before_.empty() && !progress.levelCompleted(before_);

  if (label) label->text = level;
  if (stars) stars->show(earned_);
  if (tick) tick->setActive(completed_);
  if (lock) lock->setActive(locked_);
  if (face) face->color = locked_ ? kLockedFace : completed_ ? kDoneFace : kOpenFace;
  hasBestRun_ = engine().service<BestRuns>().readHeader(level).has_value();
  if (watch) watch->setActive(hasBestRun_);
  // Only ever switched on here: the line serves the whole screen, so an entry without a best run
  // must not hide it for the others.
  if (watchHint && hasBestRun_) watchHint->setActive(true);
}

void LevelSelectEntry::frameStep() {
  if (noticeLeft_ <= 0) return;
  // Unscaled time lets the notice run out even while the game's time scale is 0.
  noticeLeft_ -= scene().time().unscaledDeltaTime();
  if (noticeLeft_ <= 0 && label) label->text = level;
}

void LevelSelectEntry::Open() {
  if (!locked_) {
    engine().service<LevelProgress>().loadLevel(level);
    return;
  }
  notice("Finish " + before_ + " first");
}

void LevelSelectEntry::Watch() {
  std::string error;
  if (!engine().service<BestRuns>().watch(level, error)) notice(error);
}

void LevelSelectEntry::notice(const std::string& text) {
  noticeLeft_ = kNoticeSeconds;
  if (label) label->text = text;
}

}  // namespace furrow
