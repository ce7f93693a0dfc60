#include "view/HelpPages.h"

#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "view/ControlPanel.h"

namespace furrow {

namespace {

void show(Node* n, bool on) {
  if (n && n->activeSelf() != on) n->setActive(on);
}

void toggle(ControlPanel& panel, int n) {
  if (n == 1) panel.OnControl_1();
  if (n == 2) panel.OnControl_2();
  if (n == 3) panel.OnControl_3();
}

}  // namespace

void HelpPages::start() {
  if (canvas) closedSortOrder_ = canvas->sortOrder;
  refresh();
}

void HelpPages::frameStep() {
  if (!panel) return;
  const int open = panel->openPanel();
  if (engine().input().getKeyDown(Key::F1))
    toggle(*panel, open == 0 ? 1 : open == 3 ? 3 : open + 1);
  refresh();
}

// Escape is seen late: every frame step of the frame (the level's pause) still finds the page
// open and the game frozen, so the one Escape closes the help and does nothing else.
void HelpPages::lateStep() {
  if (!panel) return;
  const int open = panel->openPanel();
  if (open != 0 && engine().input().getKeyDown(Key::Escape)) toggle(*panel, open);
  refresh();
}

void HelpPages::refresh() {
  const int open = panel ? panel->openPanel() : 0;
  show(page1, open == 1);
  show(page2, open == 2);
  show(page3, open == 3);
  show(thumb1, open != 1);
  show(thumb2, open != 2);
  show(thumb3, open != 3);
  if (canvas) canvas->sortOrder = open ? openSortOrder : closedSortOrder_;
  holdTime(open != 0);
}

void HelpPages::holdTime(bool open) {
  Time& time = engine().time();
  if (open && !frozeTime_ && time.timeScale() != 0) {
    time.setTimeScale(0);
    frozeTime_ = true;
  } else if (!open && frozeTime_) {
    if (time.timeScale() == 0) time.setTimeScale(1);
    frozeTime_ = false;
  }
}

void HelpPages::onDisable() {
  // A dashboard put away (tractor switching) must not leave the game frozen.
  if (frozeTime_ && engine().time().timeScale() == 0) engine().time().setTimeScale(1);
  frozeTime_ = false;
}

}  // namespace furrow
