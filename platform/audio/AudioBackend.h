#pragma once
// AudioBackend: what every sound backend provides. A voice plays one clip at a time with its own
// volume, pitch and looping (an OpenAL source); AudioSource holds one voice for its own clip and
// one per one-shot. The headless backend keeps the same state over the engine's clock, so game
// code and tests see sounds start, run for their length and end without a sound card.

#include <cstdint>

#include "platform/math/Math.h"

namespace furrow {

class AudioClip;

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;  // never a live voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  // Changing the clip stops the voice. A null clip leaves it silent.
  virtual void setClip(VoiceId voice, const AudioClip* clip) = 0;
  virtual void setVolume(VoiceId voice, float gain) = 0;  // 0..1
  virtual void setPitch(VoiceId voice, float pitch) = 0;  // 1 = as recorded; 2 = an octave up
  virtual void setLoop(VoiceId voice, bool loop) = 0;
  // Plays the clip from its start, also when it already plays.
  virtual void play(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Seconds into the clip of a playing voice; 0 when stopped.
  virtual float playbackTime(VoiceId voice) const = 0;

  // Where a voice sounds from. A voice not spatial plays at the listener, at full volume and
  // centred (music, clicks); a spatial one sounds from its world position. Headless: ignored.
  virtual void setPlacement(VoiceId /*voice*/, bool /*spatial*/, Vec3 /*worldPosition*/) {}
  // The ears of the scene: the active camera, once per frame. Headless: ignored.
  virtual void setListener(Vec3 /*worldPosition*/, Quat /*worldRotation*/) {}
  // Silences everything at once without touching a voice, so unmuting finds each one as it was
  // (the window muting while it is in the background).
  virtual void setMuted(bool /*muted*/) {}
  // The gain over every voice, 0..1 (the player's master volume); a mute still silences all.
  virtual void setMasterVolume(float /*volume*/) {}
};

}  // namespace furrow
