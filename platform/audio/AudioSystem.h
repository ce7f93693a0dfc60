#pragma once
// AudioSystem: the engine's sound service, engine().service<AudioSystem>(). It holds the audio
// backend, headless by default; the window layer gives it the OpenAL backend at start-up. It
// counts the voices it hands out, so a backend is never swapped under live voices.

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/loop/Engine.h"

namespace furrow {

class AudioSystem : public EngineService {
 public:
  // Starts with the headless backend on the engine's unscaled clock: sounds keep their real
  // length while the game is paused, as they would on a sound card.
  explicit AudioSystem(Engine& engine);

  AudioBackend& backend() { return *backend_; }
  // Replaces the backend; only while no voice is live (before the first scene plays a sound).
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // The master mute: every sound silent, each voice still keeping its time, volume and place.
  // It stays set across a change of backend.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // The player's volumes, 0..1: the master over everything, and one per channel of sound
  // (AudioSource's `channel`), multiplied into each voice's own volume.
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  void setChannelVolume(int channel, float volume);
  float channelVolume(int channel) const;
  // Grows with every change of a channel's volume, for sources to apply it to playing voices.
  uint64_t volumeRevision() const { return volumeRevision_; }
  static constexpr int kChannelCount = 3;  // 0 effects, 1 engine, 2 music

  VoiceId createVoice();
  void destroyVoice(VoiceId voice);
  int liveVoices() const { return liveVoices_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  int liveVoices_ = 0;
  bool muted_ = false;
  float master_ = 1;
  float channels_[kChannelCount] = {1, 1, 1};
  uint64_t volumeRevision_ = 0;
};

}  // namespace furrow
