#pragma once
// OpenAlBackend: sound on a real output device through OpenAL Soft. Each voice is one OpenAL
// source; sources of finished voices go back to a pool, since one-shots come and go all the time
// (a pop per plant). A clip's file is decoded once, on its first play, into a buffer every voice
// playing that clip shares.
//
// The game's space is left-handed (z forward) and OpenAL's right-handed (-z forward); positions
// and directions cross over with z negated, which keeps left and right where the player hears
// them.
//
// A loopback device mixes into memory instead of a sound card: renderSamples() advances every
// sound by exactly the frames it mixes, which is how tests hear what plays.

#include <AL/al.h>
#include <AL/alc.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace furrow {

class OpenAlBackend : public AudioBackend {
 public:
  using Logger = std::function<void(std::string_view)>;

  // The named output device, or the system's default for an empty name; null, with `error` set,
  // when it does not open.
  static std::unique_ptr<OpenAlBackend> openDevice(const std::string& name, Logger log,
                                                   std::string& error);
  // A device that mixes stereo float frames at `sampleRate` into memory.
  static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate, Logger log,
                                                     std::string& error);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, const AudioClip* clip) override;
  void setVolume(VoiceId voice, float gain) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setLoop(VoiceId voice, bool loop) override;
  void play(VoiceId voice) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  float playbackTime(VoiceId voice) const override;
  void setPlacement(VoiceId voice, bool spatial, Vec3 worldPosition) override;
  void setListener(Vec3 worldPosition, Quat worldRotation) override;
  // The listener's gain: 0 silences the whole mix, 1 is as the voices ask.
  void setMuted(bool muted) override;
  void setMasterVolume(float volume) override;

  // Loopback only: mixes the next `frames` stereo frames into `out` (left, right, left, ...).
  void renderSamples(float* out, int frames);
  bool isLoopback() const { return render_ != nullptr; }
  // OpenAL sources made so far, in use or pooled.
  int sourceCount() const { return sourceCount_; }
  // Clip files decoded so far.
  int bufferCount() const { return static_cast<int>(buffers_.size()); }

 private:
  using RenderFn = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
  OpenAlBackend(ALCdevice* device, ALCcontext* context, RenderFn render, Logger log);

  void makeCurrent() const;
  ALuint sourceOf(VoiceId voice) const;
  ALuint takeSource();
  void returnSource(ALuint source);
  ALuint bufferFor(const AudioClip& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  RenderFn render_;  // set for a loopback device
  Logger log_;
  std::map<VoiceId, ALuint> voices_;       // 0: a voice left silent for want of sources
  std::vector<ALuint> pool_;               // sources free for the next voice
  std::map<std::string, ALuint> buffers_;  // by file (or silence of a length); 0: unreadable
  bool muted_ = false;                     // the master mute
  float master_ = 1;                       // the master volume, 0..1
  int sourceCount_ = 0;
  bool warnedNoSources_ = false;
  VoiceId next_ = 1;
};

}  // namespace furrow
