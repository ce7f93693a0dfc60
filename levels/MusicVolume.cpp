/*
 * Loads the saved music level at start and steps it on each button press. Both paths set the level
 * first and then call apply, which brings the audio source and the label in line with it.
 */
#include "levels/MusicVolume.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/loop/Engine.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Text.h"

namespace furrow {

// The limits lie midway between the steps, so a saved in-between value still moves on: 0.6 goes to
// 0.
float MusicVolume::nextLevel(float v) {
  if (v > 0.75f) return 0.5f;
  if (v > 0.25f) return 0;
  return 1;
}

void MusicVolume::start() {
  volume =
      std::clamp(static_cast<float>(engine().service<Storage>().getFloat(kKey, 1)), 0.0f, 1.0f);
  apply();
}

void MusicVolume::Cycle() {
  volume = nextLevel(volume);
  // A failed write is logged by the store; the music still follows the button now.
  (void)engine().service<Storage>().setFloat(kKey, volume);
  apply();
}

void MusicVolume::apply() {
  if (music) {
    music->setVolume(fullVolume * volume);
    if (volume <= 0)
      music->stop();
    else if (!music->isPlaying())
      music->play();
  }
  if (label)
    label->text = volume > 0.75f ? "Music: on" : volume > 0.25f ? "Music: half" : "Music: off";
}

}  // namespace furrow
