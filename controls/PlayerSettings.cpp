/*
 * Reads the choices from Storage, brings each into its range, and hands the audio, input and text
 * settings to the services that use them. A setter changes its member first and then calls saveInt
 * or saveFloat, which raises the revision, applies the members and writes the one key. Quality is
 * the exception: the engine holds it, and it is passed on outside apply().
 */
#include "controls/PlayerSettings.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWorld.h"
#include "platform/storage/Storage.h"

namespace furrow {

namespace {
constexpr const char* kSteeringKey = "controls.steering";
constexpr const char* kLeftHandedKey = "controls.leftHanded";
constexpr const char* kViewKey = "camera.view";
constexpr const char* kSensitivityKey = "camera.sensitivity";
constexpr const char* kInvertKey = "camera.invertLook";
constexpr const char* kAssistKey = "camera.reversingAssist";
constexpr const char* kTextKey = "ui.textPercent";
constexpr const char* kQualityKey = "graphics.quality";
constexpr const char* kFpsKey = "window.maxFps";  // the command line's --fps keeps it too
// Indexed by Volume, as kChannelOf is, so both must keep the order of that enum.
constexpr const char* kVolumeKeys[] = {"sound.master", "sound.engine", "sound.effects",
                                       "sound.music"};
// The sound channel (AudioSource's `channel`) each volume but the master sets.
constexpr int kChannelOf[] = {-1, 1, 0, 2};

int validText(int64_t percent) {
  return percent == 125 || percent == 150 ? static_cast<int>(percent) : 100;
}
int validFps(int64_t fps) {
  return fps == 30 ? 30 : 60;
}
}  // namespace

PlayerSettings::PlayerSettings(Engine& engine) : engine_(engine) {
  // The order matters: apply() hands on the members, which hold only defaults until load() has
  // run.
  load();
  apply();
}

void PlayerSettings::load() {
  Storage& s = engine_.service<Storage>();
  const int64_t steering = s.getInt(kSteeringKey, 0);
  // The range is checked before the cast, so a stored 7 gives Buttons and not a value outside the
  // enum.
  steering_ = steering >= 0 && steering <= 2 ? static_cast<SteeringPreset>(steering)
                                             : SteeringPreset::Buttons;
  leftHanded_ = s.getInt(kLeftHandedKey, 0) != 0;
  const int64_t view = s.getInt(kViewKey, static_cast<int>(ViewMode::Chase));
  view_ = view >= 0 && view < static_cast<int>(ViewMode::Count) ? static_cast<ViewMode>(view)
                                                                : ViewMode::Chase;
  textPercent_ = validText(s.getInt(kTextKey, 100));
  for (int v = 0; v < static_cast<int>(Volume::Count); ++v)
    volumes_[v] = std::clamp(static_cast<float>(s.getFloat(kVolumeKeys[v], 1)), 0.0f, 1.0f);
  fps_ = validFps(s.getInt(kFpsKey, 60));
  sensitivity_ = std::clamp(static_cast<float>(s.getFloat(kSensitivityKey, 1)), 0.25f, 3.0f);
  invertLook_ = s.getInt(kInvertKey, 0) != 0;
  reversingAssist_ = s.getInt(kAssistKey, 1) != 0;
  // Without a stored level the engine keeps the one it already has. The clamp works on 64 bits, so
  // a huge stored number cannot wrap when it is narrowed to int.
  if (s.hasKey(kQualityKey))
    engine_.setQualityLevel(
        static_cast<int>(std::clamp<int64_t>(s.getInt(kQualityKey, 2), 0, kMaxQuality)));
}

void PlayerSettings::apply() {
  AudioSystem& audio = engine_.service<AudioSystem>();
  audio.setMasterVolume(volumes_[static_cast<int>(Volume::Master)]);
  // Starts after Master, whose channel entry is -1. Engine (1) goes to channel 1 and Effects (2)
  // to channel 0.
  for (int v = 1; v < static_cast<int>(Volume::Count); ++v)
    audio.setChannelVolume(kChannelOf[v], volumes_[v]);
  engine_.input().setLook(sensitivity_, invertLook_);
  engine_.service<RenderWorld>().textScale = static_cast<float>(textPercent_) / 100.0f;
}

int PlayerSettings::quality() const {
  return engine_.qualityLevel();
}

// The caller must have set the member already, because apply() reads members and not `value`. A
// failed write is only logged, so the choice still holds until the program ends.
void PlayerSettings::saveInt(const char* key, int64_t value) {
  ++revision_;
  apply();
  if (SaveResult r = engine_.service<Storage>().setInt(key, value); !r)
    engine_.log().write(std::string("settings: ") + key + " is not kept: " + r.error);
}

void PlayerSettings::saveFloat(const char* key, double value) {
  ++revision_;
  apply();
  if (SaveResult r = engine_.service<Storage>().setFloat(key, value); !r)
    engine_.log().write(std::string("settings: ") + key + " is not kept: " + r.error);
}

void PlayerSettings::setSteering(SteeringPreset preset) {
  steering_ = preset;
  saveInt(kSteeringKey, static_cast<int>(preset));
}

void PlayerSettings::setLeftHanded(bool on) {
  leftHanded_ = on;
  saveInt(kLeftHandedKey, on ? 1 : 0);
}

void PlayerSettings::setView(ViewMode mode) {
  view_ = mode;
  saveInt(kViewKey, static_cast<int>(mode));
}

void PlayerSettings::setTextPercent(int percent) {
  // The checked value is also the one stored, so memory and file agree: 110 is kept as 100.
  textPercent_ = validText(percent);
  saveInt(kTextKey, textPercent_);
}

void PlayerSettings::setVolume(Volume v, float volume) {
  const int i = static_cast<int>(v);
  // An index outside the array changes nothing, and the revision stays as it was.
  if (i < 0 || i >= static_cast<int>(Volume::Count)) return;
  volumes_[i] = std::clamp(volume, 0.0f, 1.0f);
  saveFloat(kVolumeKeys[i], volumes_[i]);
}

void PlayerSettings::setQuality(int level) {
  engine_.setQualityLevel(std::clamp(level, 0, kMaxQuality));
  // Stores the level read back from the engine, not the one asked for.
  saveInt(kQualityKey, engine_.qualityLevel());
}

void PlayerSettings::setFps(int fps) {
  fps_ = validFps(fps);
  saveInt(kFpsKey, fps_);
}

void PlayerSettings::setLookSensitivity(float s) {
  sensitivity_ = std::clamp(s, 0.25f, 3.0f);
  saveFloat(kSensitivityKey, sensitivity_);
}

void PlayerSettings::setInvertLook(bool on) {
  invertLook_ = on;
  saveInt(kInvertKey, on ? 1 : 0);
}

void PlayerSettings::setReversingAssist(bool on) {
  reversingAssist_ = on;
  saveInt(kAssistKey, on ? 1 : 0);
}

}  // namespace furrow
