/*
 * Walks the player through a list of steps, testing only the current one each frame. start()
 * reports unknown kinds and shows the current hint; after that frameStep() asks stepDone(), moves
 * step on and has show() rewrite the hint. At most one step passes per frame, and step equal to
 * steps.size() means the lesson is over.
 */
#include "levels/TutorialSteps.h"

#include <cmath>

#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "tractor/Tractor_01.h"

namespace furrow {

void TutorialSteps::start() {
  for (const TutorialStep& s : steps)
    if (s.waitFor != "keys" && s.waitFor != "engine" && s.waitFor != "moving" &&
        s.waitFor != "stopped" && s.waitFor != "look" && s.waitFor != "active" &&
        s.waitFor != "attached" && s.waitFor != "steer")
      scene().log().write(node().path() + ": TutorialSteps: unknown waitFor '" + s.waitFor +
                          "'; that step is skipped");
  show();
}

bool TutorialSteps::stepDone(const TutorialStep& s) {
  const Input& in = scene().input();
  const float speed = body ? glm::length(body->velocity()) : 0;
  if (s.waitFor == "keys") {
    for (Key k : s.keys)
      if (in.getKeyDown(k)) return true;
    return false;
  }
  if (s.waitFor == "engine") return tractor && !tractor->engineSwitch.startT;
  if (s.waitFor == "moving") return speed > s.value;
  if (s.waitFor == "stopped") {
    // Leaving needs twice the speed that counts as stopped: with value 1 the player must exceed 2
    // m/s, then drop below 1, so standing still at the start does not pass.
    if (speed > s.value * 2) movedYet = true;
    return movedYet && speed < s.value;
  }
  if (s.waitFor == "look")
    return std::fabs(in.getAxis(Axis::MouseX)) > 0.05f ||
           std::fabs(in.getAxis(Axis::MouseY)) > 0.05f ||
           std::fabs(in.getAxis(Axis::MouseScrollWheel)) > 0.01f;
  // Steering by any device: keys, the touch wheel or a stick all move the Horizontal axis.
  if (s.waitFor == "steer") return std::fabs(in.getAxis(Axis::Horizontal)) > 0.2f;
  if (s.waitFor == "active") return s.node && s.node->activeInHierarchy();
  if (s.waitFor == "attached") {
    // The search starts at the parent, so a node never counts as attached to itself; an unset node
    // or under gives false.
    for (const Node* n = s.node ? s.node->parent() : nullptr; n; n = n->parent())
      if (n == s.under) return true;
    return false;
  }
  return true;  // an unknown kind, reported at the start
}

void TutorialSteps::frameStep() {
  if (step >= static_cast<int>(steps.size())) return;
  if (!stepDone(steps[step])) return;
  ++step;
  // Cleared for each new step, so a later "stopped" step needs driving of its own.
  movedYet = false;
  if (ses) ses->play();
  if (step == static_cast<int>(steps.size()) && done) done->setActive(true);
  show();
}

void TutorialSteps::show() {
  if (!hint) return;
  if (step < static_cast<int>(steps.size()))
    hint->text = "Step " + std::to_string(step + 1) + "/" + std::to_string(steps.size()) + ": " +
                 steps[step].text;
  else if (!doneText.empty())
    hint->text = doneText;
}

}  // namespace furrow
