#pragma once
// PlayerSettings: the player's choices, kept in the save file and held in memory so that
// components read them each frame without touching the file: controls (steering preset,
// left-handed layout), view (mode, camera sensitivity, invert look, reversing assist), text
// size, sound volumes, graphics quality and the frame-rate cap. Each change is saved at once and
// applied to the engine's services (sound, input, on-screen text, quality). A component that
// follows a choice compares revision() with the one it last saw. Reach it with
// `engine().service<PlayerSettings>()`; it lives across scene loads, as the save file does.

#include <cstdint>

#include "platform/loop/Engine.h"

namespace furrow {

enum class SteeringPreset : int { Buttons = 0, Wheel = 1, Tilt = 2 };
enum class ViewMode : int { Orbit = 0, Chase = 1, Cab = 2, Top = 3, Count = 4 };
enum class Volume : int { Master = 0, Engine = 1, Effects = 2, Music = 3, Count = 4 };

class PlayerSettings : public EngineService {
 public:
  static constexpr int kMaxQuality = 5;  // the highest graphics quality level

  explicit PlayerSettings(Engine& engine);

  SteeringPreset steering() const { return steering_; }
  bool leftHanded() const { return leftHanded_; }
  ViewMode view() const { return view_; }
  int textPercent() const { return textPercent_; }                        // 100, 125 or 150
  float volume(Volume v) const { return volumes_[static_cast<int>(v)]; }  // 0..1
  int quality() const;
  int fps() const { return fps_; }                        // 30 or 60
  float lookSensitivity() const { return sensitivity_; }  // 0.25..3, 1 as made
  bool invertLook() const { return invertLook_; }
  bool reversingAssist() const { return reversingAssist_; }

  void setSteering(SteeringPreset preset);
  void setLeftHanded(bool on);
  void setView(ViewMode mode);
  void setTextPercent(int percent);  // anything else than 100, 125, 150 is taken as 100
  void setVolume(Volume v, float volume);
  void setQuality(int level);
  void setFps(int fps);  // anything but 30 is taken as 60
  void setLookSensitivity(float s);
  void setInvertLook(bool on);
  void setReversingAssist(bool on);

  // Grows by one with every change.
  uint64_t revision() const { return revision_; }

 private:
  void load();
  void apply();
  void saveInt(const char* key, int64_t value);
  void saveFloat(const char* key, double value);

  Engine& engine_;  // whose settings store and quality it reads and sets
  SteeringPreset steering_ = SteeringPreset::Buttons;  // the on-screen steering
  bool leftHanded_ = false;          // true: the controls are mirrored for the left hand
  ViewMode view_ = ViewMode::Chase;  // new players start behind the tractor
  int textPercent_ = 100;            // text size, percent: 100, 125 or 150
  float volumes_[static_cast<int>(Volume::Count)] = {1, 1, 1, 1};  // 0..1, by Volume
  int fps_ = 60;                 // frames per second wanted: 30 or 60
  float sensitivity_ = 1;        // look sensitivity factor, 0.25..3
  bool invertLook_ = false;      // true: looking up and down is inverted
  bool reversingAssist_ = true;  // true: the reversing guide is drawn
  uint64_t revision_ = 1;        // grows by one with every change
};

}  // namespace furrow
