#include "levels/win.h"

#include <vector>

#include "levels/CountDown.h"
#include "levels/StarRow.h"
#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/scene/Node.h"

namespace furrow {

void win::start() {
  engine().setQualityLevel(0);
  recordsFinish_ = holdsPanel();
}

void win::onTriggerEnter(const Contact& contact) {
  // Reaching the finish shows the panel; the win holding it records in its late step. The clock
  // stops here too: a player who reached the finish must not fail the level while the success
  // panel is up because the countdown ran on.
  if (contact.other && contact.other->compareTag(kPlayerTag) && levelbasarili) {
    stopClocks();
    levelbasarili->setActive(true);
    std::vector<StarRow*> rows;
    levelbasarili->getComponentsInChildren(rows);
    for (StarRow* row : rows) row->show(earnedStars());
  }
}

bool win::holdsPanel() const {
  for (const Node* n = levelbasarili; n; n = n->parent())
    if (n == &node()) return true;
  return false;
}

void win::lateStep() {
  if (!recordsFinish_ || finishRecorded_ || !levelbasarili->activeInHierarchy()) return;
  if (!engine().playback()) record();
}

void win::stopClocks() {
  std::vector<CountDown*> clocks;
  for (Node* root : scene().roots()) root->getComponentsInChildren(clocks);
  for (CountDown* clock : clocks) clock->setEnabled(false);
}

void win::zamandur() {
  engine().time().setTimeScale(0);
}
void win::zamandevam() {
  engine().time().setTimeScale(1);
}

// Quality 1 is deliberately not offered.
void win::yuksek() {
  engine().setQualityLevel(3);
}
void win::orta() {
  engine().setQualityLevel(2);
}
void win::dusuk() {
  engine().setQualityLevel(0);
}

void win::tekrargame() {
  engine().time().setTimeScale(1);
  // The reload happens at the end of this frame, and this frame still runs the old level: its
  // clock, run out, would freeze the game again and the replay would start frozen. The old
  // level's clocks stop here so the replay starts at normal speed.
  stopClocks();
  const int index = scene().buildIndex();
  // A scene opened from a file has no build index; it is replayed from the same file, since
  // its name (the file's stem) may also name a different scene of the build list.
  if (index >= 0)
    engine().loadScene(index);
  else
    engine().loadScene(scene().file().empty() ? scene().name() : scene().file());
}

void win::home() {
  engine().loadScene(kHomeScene);
}
void win::levelsec() {
  engine().loadScene(kLevelSelectScene);
}
void win::serbest() {
  engine().loadScene(kFreeModeScene);
}

void win::levelatla() {
  LevelProgress& progress = engine().service<LevelProgress>();
  // A failed write is logged by the store; the player still leaves the level.
  (void)progress.setLevelCompleted(progress.currentLevel(), true);
  progress.loadLevel(kLevelSelectLevel);
}

void win::rateus() {
  engine().app().openURL(rateUsAddress);
}
void win::moreoyun() {
  engine().app().openURL(moreGamesAddress);
}

int win::earnedStars() {
  LevelProgress& progress = engine().service<LevelProgress>();
  const LevelEntry* level = progress.find(progress.currentLevel());
  if (!level || level->starTimes.empty()) return starsCount;
  std::vector<CountDown*> clocks;
  for (Node* root : scene().roots()) root->getComponentsInChildren(clocks);
  if (clocks.empty()) return starsCount;
  return level->starsFor(clocks.front()->timeLeft);
}

void win::record() {
  if (finishRecorded_) return;
  finishRecorded_ = true;
  LevelProgress& progress = engine().service<LevelProgress>();
  const int stars = earnedStars();
  // Stars are only ever set: a later finish with fewer stars keeps the ones already earned.
  for (int n = 1; n <= stars; ++n)
    (void)progress.setLevelProperty(progress.currentLevel(), kStarPrefix + std::to_string(n), true);
  if (completeLevel) (void)progress.setLevelCompleted(progress.currentLevel(), true);
  engine().service<RatePrompt>().noteLevelFinished();
}

void win::Execute() {
  record();
  engine().service<LevelProgress>().loadLevel(kLevelSelectLevel);
}

void win::NextLevel() {
  record();
  LevelProgress& progress = engine().service<LevelProgress>();
  const std::string current = progress.currentLevel();
  const auto& levels = progress.levels();
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    if (levels[i].name != current) continue;
    for (size_t k = i + 1; k < levels.size(); ++k)
      if (levels[k].name != kLevelSelectLevel) {
        progress.loadLevel(levels[k].name);
        return;
      }
  }
  progress.loadLevel(kLevelSelectLevel);  // the last level: back to the list
}

void win::ReplayLevel() {
  record();
  tekrargame();
}

}  // namespace furrow
