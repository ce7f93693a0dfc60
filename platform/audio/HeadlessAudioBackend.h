#pragma once
// HeadlessAudioBackend: plays nothing, keeps every voice's state. A voice's position advances by
// elapsed clock time times its pitch; a non-looping voice stops when the position reaches the
// clip's length. The clock is passed in (the engine's unscaled time; a test's own counter).

#include <functional>
#include <map>

#include "platform/audio/AudioBackend.h"

namespace furrow {

class HeadlessAudioBackend : public AudioBackend {
 public:
  using Clock = std::function<double()>;  // seconds
  explicit HeadlessAudioBackend(Clock clock);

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

  // Nothing is heard anyway; the flag is kept for tests of who mutes when.
  void setMuted(bool muted) override { muted_ = muted; }
  bool muted() const { return muted_; }
  void setMasterVolume(float volume) override { master_ = volume; }
  float masterVolume() const { return master_; }

  float volume(VoiceId voice) const;
  size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    double position = 0;  // seconds into the clip at `since`, not wrapped
    double since = 0;     // clock time of the last change of rate
  };
  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  double positionNow(const Voice& v) const;
  bool playingNow(const Voice& v) const;
  void settle(Voice& v);

  Clock clock_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  bool muted_ = false;
  float master_ = 1;
};

}  // namespace furrow
