/*
 * Shows the player's settings as rows of text and changes them from button taps. A tap handler
 * only calls a setter of PlayerSettings and leaves the text alone; the setter raises the revision,
 * and frameStep, seeing it differ from seen_, rewrites the rows. A change made elsewhere through
 * those setters therefore shows up the same way. Range limits are left to the setters.
 */
#include "controls/SettingsPanel.h"

#include <cmath>

#include "controls/PlayerSettings.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

namespace {

PlayerSettings& settingsOf(const Component& c) {
  return c.engine().service<PlayerSettings>();
}

// Rounds where a plain cast would cut off, so 0.999 reads "100 %" and not "99 %".
std::string percent(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100))) + " %";
}

const char* onOff(bool on) {
  return on ? "ON" : "OFF";
}

// Every level, the current one in brackets: "0 1 [2] 3 4 5".
std::string qualityRow(int current) {
  std::string s;
  for (int q = 0; q <= PlayerSettings::kMaxQuality; ++q) {
    if (!s.empty()) s += ' ';
    s += q == current ? "[" + std::to_string(q) + "]" : std::to_string(q);
  }
  return s;
}

const char* steeringName(SteeringPreset p) {
  switch (p) {
    case SteeringPreset::Buttons:
      return "BUTTONS";
    case SteeringPreset::Wheel:
      return "WHEEL";
    // Tilt comes here, so a preset added to the enum would read TILT until it gets a case.
    default:
      return "TILT";
  }
}

const char* viewName(ViewMode m) {
  switch (m) {
    case ViewMode::Orbit:
      return "ORBIT";
    case ViewMode::Chase:
      return "CHASE";
    case ViewMode::Cab:
      return "CAB";
    default:
      return "TOP";
  }
}

}  // namespace

// Refreshes whatever the revision says: frameStep skips a hidden panel, and a quality level set
// directly on the engine does not raise the revision.
void SettingsPanel::Open() {
  if (panel) panel->setActive(true);
  refresh();
}

void SettingsPanel::Close() {
  if (panel) panel->setActive(false);
  // A hosted panel takes its parent down with it, so whoever shows it again must activate the
  // parent too; Open() does not.
  if (hosted && node().parent()) node().parent()->setActive(false);
}

void SettingsPanel::frameStep() {
  if (panel && panel->activeSelf() && settingsOf(*this).revision() != seen_) refresh();
}

// `row` must match the name of a node under the panel. A missing row, "Value" child or Text is
// passed over, so a layout may leave rows out.
void SettingsPanel::show(const char* row, const std::string& value) {
  Node* r = panel ? panel->findChild(row) : nullptr;
  Node* v = r ? r->findChild("Value") : nullptr;
  if (Text* t = v ? v->getComponent<Text>() : nullptr) t->text = value;
}

void SettingsPanel::refresh() {
  const PlayerSettings& s = settingsOf(*this);
  // Noted together with the values, so frameStep stays idle until the next change.
  seen_ = s.revision();
  show("Steering", steeringName(s.steering()));
  show("Left Handed", onOff(s.leftHanded()));
  show("Text Size", std::to_string(s.textPercent()) + " %");
  show("View", viewName(s.view()));
  show("Sensitivity", percent(s.lookSensitivity()));
  show("Invert Look", onOff(s.invertLook()));
  show("Reversing Assist", onOff(s.reversingAssist()));
  show("Quality", qualityRow(s.quality()));
  show("Fps", std::to_string(s.fps()) + " FPS");
  show("Master", percent(s.volume(Volume::Master)));
  show("Engine", percent(s.volume(Volume::Engine)));
  show("Effects", percent(s.volume(Volume::Effects)));
  show("Music", percent(s.volume(Volume::Music)));
}

void SettingsPanel::NextSteering() {
  PlayerSettings& s = settingsOf(*this);
  int next = (static_cast<int>(s.steering()) + 1) % 3;
  // Without an accelerometer, Wheel (1) steps to 2 and is sent on to Buttons (0).
  if (next == static_cast<int>(SteeringPreset::Tilt) && !scene().input().accelerometer())
    next = 0;  // no sensor, no tilt
  s.setSteering(static_cast<SteeringPreset>(next));
}

void SettingsPanel::ToggleLeftHanded() {
  settingsOf(*this).setLeftHanded(!settingsOf(*this).leftHanded());
}

void SettingsPanel::NextTextSize() {
  const int p = settingsOf(*this).textPercent();
  // Goes 100, 125, 150 and back to 100, the sizes setTextPercent accepts.
  settingsOf(*this).setTextPercent(p == 100 ? 125 : p == 125 ? 150 : 100);
}

void SettingsPanel::NextView() {
  // The 4 is the number of real views, ViewMode::Count, so Top (3) wraps to Orbit (0).
  const int next = (static_cast<int>(settingsOf(*this).view()) + 1) % 4;
  settingsOf(*this).setView(static_cast<ViewMode>(next));
}

void SettingsPanel::ToggleInvertLook() {
  settingsOf(*this).setInvertLook(!settingsOf(*this).invertLook());
}

void SettingsPanel::ToggleReversingAssist() {
  settingsOf(*this).setReversingAssist(!settingsOf(*this).reversingAssist());
}

void SettingsPanel::NextQuality() {
  // Levels run from 0 to kMaxQuality inclusive, hence the + 1: level 5 gives 6 % 6 = 0.
  settingsOf(*this).setQuality((settingsOf(*this).quality() + 1) %
                               (PlayerSettings::kMaxQuality + 1));
}

void SettingsPanel::ToggleFps() {
  settingsOf(*this).setFps(settingsOf(*this).fps() == 60 ? 30 : 60);
}

void SettingsPanel::SensitivityDown() {
  // The setter stops at 0.25 and 3. A tap at the limit still counts as a change and is saved.
  settingsOf(*this).setLookSensitivity(settingsOf(*this).lookSensitivity() - kSensitivityStep);
}
void SettingsPanel::SensitivityUp() {
  settingsOf(*this).setLookSensitivity(settingsOf(*this).lookSensitivity() + kSensitivityStep);
}

// `which` must be a real Volume, because volume() uses it as an array index before setVolume
// checks it.
void SettingsPanel::stepVolume(int which, float by) {
  const Volume v = static_cast<Volume>(which);
  // Rounded to whole steps, so ten taps down from any level reach silence.
  const float next = std::round((settingsOf(*this).volume(v) + by) / kVolumeStep) * kVolumeStep;
  // A step below 0 or above 1 is clamped by the setter, so further taps at either end leave the
  // level there.
  settingsOf(*this).setVolume(v, next);
}

void SettingsPanel::MasterDown() {
  stepVolume(static_cast<int>(Volume::Master), -kVolumeStep);
}
void SettingsPanel::MasterUp() {
  stepVolume(static_cast<int>(Volume::Master), kVolumeStep);
}
// The engine, effects and music steps each change their own level and leave the master's as it is.
void SettingsPanel::EngineDown() {
  stepVolume(static_cast<int>(Volume::Engine), -kVolumeStep);
}
void SettingsPanel::EngineUp() {
  stepVolume(static_cast<int>(Volume::Engine), kVolumeStep);
}
void SettingsPanel::EffectsDown() {
  stepVolume(static_cast<int>(Volume::Effects), -kVolumeStep);
}
void SettingsPanel::EffectsUp() {
  stepVolume(static_cast<int>(Volume::Effects), kVolumeStep);
}
void SettingsPanel::MusicDown() {
  stepVolume(static_cast<int>(Volume::Music), -kVolumeStep);
}
void SettingsPanel::MusicUp() {
  stepVolume(static_cast<int>(Volume::Music), kVolumeStep);
}

}  // namespace furrow
