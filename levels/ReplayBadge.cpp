#include "levels/ReplayBadge.h"

#include "platform/levels/LevelProgress.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace furrow {

void ReplayBadge::show() {
  Playback* p = engine().playback();
  if (panel) panel->setActive(p != nullptr);
  if (!p) return;
  const bool over = p->over(engine().sceneFrame());
  std::string state = "Replay - best run of " + engine().service<LevelProgress>().currentLevel();
  if (!p->problem().empty())
    state = "Replay stopped: " + p->problem();
  else if (over)
    state = "Replay - end of the best run";
  else if (p->paused())
    state = "Replay - paused";
  if (label) label->text = state;
  if (pauseLabel) pauseLabel->text = p->paused() ? "Play" : "Pause";
  if (pauseButton) pauseButton->setActive(!over);
  if (over) dropOnce();
}

// The plate and its buttons (the panel's children; their labels ride along) move down together.
void ReplayBadge::dropOnce() {
  if (dropped_ || !panel) return;
  dropped_ = true;
  for (Node* child : panel->children())
    for (const auto& c : child->components())
      if (auto* element = dynamic_cast<UiElement*>(c.get())) element->anchoredPosition.y -= endDrop;
}

void ReplayBadge::Pause() {
  if (Playback* p = engine().playback()) p->setPaused(!p->paused());
  show();  // a paused playback runs no frame steps: the words change here
}

void ReplayBadge::Leave() {
  if (Playback* p = engine().playback()) p->leave();
}

}  // namespace furrow
