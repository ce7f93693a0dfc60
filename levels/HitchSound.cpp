/*
 * Compares each trailer's shown state with the one stored a frame ago and plays a sound on each
 * change from hidden to shown.
 */
#include "levels/HitchSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace furrow {

void HitchSound::start() {
  wasOn_.clear();
  for (const Node* t : trailers) wasOn_.push_back(t && t->activeInHierarchy());
}

void HitchSound::frameStep() {
  // A list of another length gets a fresh baseline, so trailers already shown in it stay silent.
  if (wasOn_.size() != trailers.size()) start();
  for (size_t i = 0; i < trailers.size(); ++i) {
    const bool on = trailers[i] && trailers[i]->activeInHierarchy();
    if (on && !wasOn_[i]) {
      ++hitches;
      if (sound) sound->play();
    }
    wasOn_[i] = on;
  }
}

}  // namespace furrow
