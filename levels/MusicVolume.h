#pragma once
// MusicVolume: the music's own volume, apart from the game's sounds. The music button steps it
// through full, half and off; the choice is kept in the save file, so every level plays the
// music as the player last set it.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Text;

class MusicVolume : public Component {
 public:
  static constexpr const char* kTypeName = "MusicVolume";
  static constexpr const char* kKey = "music.volume";  // save-file key, 0..1

  AudioSource* music = nullptr;  // the looping music
  float fullVolume = 0.5f;       // the source's gain at full music volume
  Text* label = nullptr;         // the button's words: "Music: on", "half", "off"

  float level() const { return volume; }
  // The next step after `v`: 1 -> 0.5 -> 0 -> 1.
  static float nextLevel(float v);

  template <class V>
  void fields(V& v) {
    v("music", music);
    v("fullVolume", fullVolume);
    v("label", label, kOptional);
    v("volume", volume, kState);
    v.op("Cycle", &MusicVolume::Cycle);
  }

  void start() override;
  void Cycle();

 private:
  void apply();

  float volume = 1;  // 0..1 of fullVolume
};

}  // namespace furrow
