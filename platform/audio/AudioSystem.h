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

  VoiceId createVoice();
  void destroyVoice(VoiceId voice);
  int liveVoices() const { return liveVoices_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  int liveVoices_ = 0;
  bool muted_ = false;
};

}  // namespace furrow
