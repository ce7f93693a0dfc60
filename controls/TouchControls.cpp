#include "controls/TouchControls.h"

#include <vector>

#include "controls/Handed.h"
#include "controls/PlayerSettings.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "switching/ChangeofTractor.h"

namespace furrow {

namespace {

void setShown(Node* node, bool shown) {
  if (node && node->activeSelf() != shown) node->setActive(shown);
}

}  // namespace

void TouchControls::start() {
  if (handOver) {
    std::vector<Node*> nodes;
    scene().allNodes(nodes);
    bool twoTractors = false;
    for (const Node* n : nodes) twoTractors = twoTractors || n->getComponent<ChangeofTractor>();
    setShown(handOver, twoTractors);
  }
  applySettings();
}

void TouchControls::frameStep() {
  const Input& input = scene().input();
  setShown(controls, !input.gamepadInUse());
  if (engine().service<PlayerSettings>().revision() != seen_) applySettings();
  // A sensor may report only after its first poll: tilt takes over from the wheel then.
  if (engine().service<PlayerSettings>().steering() == SteeringPreset::Tilt && tilt &&
      !tilt->activeSelf() && input.accelerometer())
    applySettings();
}

void TouchControls::applySettings() {
  const PlayerSettings& settings = engine().service<PlayerSettings>();
  seen_ = settings.revision();
  SteeringPreset preset = settings.steering();
  if (preset == SteeringPreset::Tilt && !scene().input().accelerometer())
    preset = SteeringPreset::Wheel;
  setShown(steerButtons, preset == SteeringPreset::Buttons);
  setShown(steeringWheel, preset == SteeringPreset::Wheel);
  setShown(tilt, preset == SteeringPreset::Tilt);
  if (settings.leftHanded() != mirrored_) mirror();
}

// Each control hangs from the other side of the screen, at the same distance from it.
void TouchControls::mirror() {
  mirrored_ = !mirrored_;
  if (controls) mirrorElements(*controls);
}

}  // namespace furrow
