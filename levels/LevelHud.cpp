#include "levels/LevelHud.h"

#include <cmath>
#include <string>

#include "levels/CountDown.h"
#include "levels/win.h"
#include "platform/input/Input.h"
#include "platform/levels/BestRuns.h"
#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace furrow {

namespace {

bool shown(const Node* n) {
  return n && n->activeSelf();
}

void show(Node* n, bool on) {
  if (n && n->activeSelf() != on) n->setActive(on);
}

}  // namespace

void LevelHud::start() {
  if (clock) clockAtStart_ = clock->timeLeft;
  show(pausePanel, false);
  show(settingsPanel, false);
  showPlayControls();
}

bool LevelHud::levelOver() const {
  return shown(successPanel) || shown(failurePanel);
}

void LevelHud::showPlayControls() {
  // A best run playing back has its own pause (the replay badge's).
  show(pauseButton, !paused_ && !levelOver() && !engine().playback());
}

void LevelHud::frameStep() {
  Input& input = engine().input();
  const bool escape = input.getKeyDown(Key::Escape);
  if (paused_) {
    if (escape) {
      if (shown(settingsPanel))
        CloseSettings();
      else
        Resume();
    } else if (engine().time().timeScale() != 0) {
      // Something else restarted time (the window got its focus back): the panel still holds.
      engine().time().setTimeScale(0);
    }
  } else if (!levelOver() && (input.focusLost() || (escape && engine().time().timeScale() != 0))) {
    // Escape in a frozen game (help open) is the help's: it closes the help first. Losing focus
    // pauses whatever froze the game (the window itself stops time as it loses focus).
    Pause();
  }
  showPlayControls();
  showResult();
  if (!finishSeen_ && shown(successPanel)) offerBestRun();
}

void LevelHud::offerBestRun() {
  finishSeen_ = true;
  win* menus = node().getComponent<win>();
  const int stars = menus ? menus->earnedStars() : 1;
  const double seconds = clock ? clockAtStart_ - clock->timeLeft : 0;
  engine().service<BestRuns>().offer(engine().service<LevelProgress>().currentLevel(), stars,
                                     seconds);
}

void LevelHud::showResult() {
  if (!resultText || !clock || !shown(successPanel)) return;
  const int seconds = static_cast<int>(std::floor(clock->timeLeft));
  if (seconds == resultShown_) return;  // the panel stays up: its text is built once
  resultShown_ = seconds;
  resultText->text = "Finished with " + std::to_string(seconds) + " s to spare";
}

void LevelHud::Pause() {
  if (paused_ || levelOver()) return;
  paused_ = true;
  engine().time().setTimeScale(0);
  show(settingsPanel, false);
  show(pausePanel, true);
  showPlayControls();
}

void LevelHud::Resume() {
  if (!paused_) return;
  paused_ = false;
  show(settingsPanel, false);
  show(pausePanel, false);
  engine().time().setTimeScale(1);
  showPlayControls();
}

void LevelHud::OpenSettings() {
  if (paused_) show(settingsPanel, true);
}

void LevelHud::CloseSettings() {
  show(settingsPanel, false);
}

}  // namespace furrow

namespace furrow {

void LevelHud::Levels() {
  paused_ = false;
  engine().time().setTimeScale(1);
  if (win* menus = node().getComponent<win>()) menus->levelsec();
}

void LevelHud::Home() {
  paused_ = false;
  engine().time().setTimeScale(1);
  if (win* menus = node().getComponent<win>()) menus->home();
}

}  // namespace furrow
