#include "controls/TouchControls.h"

#include "controls/PlayerSettings.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiElement.h"

namespace furrow {

namespace {

void setShown(Node* node, bool shown) {
  if (node && node->activeSelf() != shown) node->setActive(shown);
}

// Mirrors the elements that hang from the canvas; their children follow them.
void mirrorTree(Node& node) {
  for (Node* child : node.children()) {
    bool placed = false;
    for (const auto& c : child->components())
      if (auto* e = dynamic_cast<UiElement*>(c.get())) {
        e->anchor.x = 1 - e->anchor.x;
        e->pivot.x = 1 - e->pivot.x;
        e->anchoredPosition.x = -e->anchoredPosition.x;
        placed = true;
      }
    if (!placed) mirrorTree(*child);
  }
}

}  // namespace

void TouchControls::start() {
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
  if (controls) mirrorTree(*controls);
}

}  // namespace furrow
