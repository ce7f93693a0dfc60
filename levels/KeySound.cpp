/*
 * Starts a sound when any listed key is held and stops it once none is.
 */
#include "levels/KeySound.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace furrow {

void KeySound::frameStep() {
  if (!sound) return;
  bool held = false;
  for (Key k : keys) held = held || scene().input().getKey(k);
  // A sound that ends while a key is still held is started again.
  if (held && !sound->isPlaying())
    sound->play();
  else if (!held && sound->isPlaying())
    sound->stop();
}

}  // namespace furrow
