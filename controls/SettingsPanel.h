#pragma once
// SettingsPanel: the player's settings screen (assets/prefabs/settings_panel.json), reachable
// from the home screen and the pause panel. Each row shows a setting's value and is changed by
// tapping it (a choice cycles) or its "-" / "+" buttons (a level); every change is saved at once
// (PlayerSettings). Tilt steering is offered only where the device has an accelerometer.
// Rows are children of `panel` named as the operations below say, each with a Text "Value".

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class SettingsPanel : public Component {
 public:
  static constexpr const char* kTypeName = "SettingsPanel";
  static constexpr float kVolumeStep = 0.1f;        // one "-" / "+" tap, of full volume
  static constexpr float kSensitivityStep = 0.25f;  // one tap, of the made sensitivity

  Node* panel = nullptr;  // shown while open
  // Placed inside another panel (the pause panel's Settings): it opens whenever its host shows,
  // and DONE closes the host too.
  bool hosted = false;

  void Open();
  void Close();
  void frameStep() override;
  void onEnable() override {
    if (hosted) Open();
  }

  void NextSteering();
  void ToggleLeftHanded();
  void NextTextSize();
  void NextView();
  void ToggleInvertLook();
  void ToggleReversingAssist();
  void NextQuality();
  void ToggleFps();
  void SensitivityDown();
  void SensitivityUp();
  void MasterDown();
  void MasterUp();
  void EngineDown();
  void EngineUp();
  void EffectsDown();
  void EffectsUp();
  void MusicDown();
  void MusicUp();

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("hosted", hosted);
    v.op("Open", &SettingsPanel::Open);
    v.op("Close", &SettingsPanel::Close);
    v.op("NextSteering", &SettingsPanel::NextSteering);
    v.op("ToggleLeftHanded", &SettingsPanel::ToggleLeftHanded);
    v.op("NextTextSize", &SettingsPanel::NextTextSize);
    v.op("NextView", &SettingsPanel::NextView);
    v.op("ToggleInvertLook", &SettingsPanel::ToggleInvertLook);
    v.op("ToggleReversingAssist", &SettingsPanel::ToggleReversingAssist);
    v.op("NextQuality", &SettingsPanel::NextQuality);
    v.op("ToggleFps", &SettingsPanel::ToggleFps);
    v.op("SensitivityDown", &SettingsPanel::SensitivityDown);
    v.op("SensitivityUp", &SettingsPanel::SensitivityUp);
    v.op("MasterDown", &SettingsPanel::MasterDown);
    v.op("MasterUp", &SettingsPanel::MasterUp);
    v.op("EngineDown", &SettingsPanel::EngineDown);
    v.op("EngineUp", &SettingsPanel::EngineUp);
    v.op("EffectsDown", &SettingsPanel::EffectsDown);
    v.op("EffectsUp", &SettingsPanel::EffectsUp);
    v.op("MusicDown", &SettingsPanel::MusicDown);
    v.op("MusicUp", &SettingsPanel::MusicUp);
  }

 private:
  void refresh();
  void show(const char* row, const std::string& value);
  void stepVolume(int which, float by);

  uint64_t seen_ = 0;  // the settings' revision shown
};

}  // namespace furrow
