#include "levels/ReplayBadge.h"

#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace furrow {

void ReplayBadge::show() {
  Playback* p = engine().playback();
  if (panel) panel->setActive(p != nullptr);
  if (!p) return;
  const std::string level = engine().service<LevelProgress>().currentLevel();
  std::string state = "Replay - best run of " + level;
  if (!p->problem().empty())
    state = "Replay stopped: " + p->problem();
  else if (p->over(engine().sceneFrame()))
    state = "Replay - end of the best run";
  else if (p->paused())
    state = "Replay - paused";
  if (label) label->text = state;
  if (pauseLabel) pauseLabel->text = p->paused() ? "Play" : "Pause";
}

void ReplayBadge::Pause() {
  if (Playback* p = engine().playback()) p->setPaused(!p->paused());
  show();  // a paused playback runs no frame steps: the words change here
}

void ReplayBadge::Leave() {
  if (Playback* p = engine().playback()) p->leave();
}

}  // namespace furrow
