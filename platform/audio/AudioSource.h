#pragma once
// AudioSource: a place in the scene that plays sounds. Its own clip is played, looped and
// stopped (the engine loop); one-shots play over it without touching it (start and stop clicks,
// a plant picked). Switching the source off, or hiding its node, silences it.
//
// Settings go through setters because each write reaches the live voices at once (the engine
// pitch changes every frame). The state fields mirror the backend for dumps and are refreshed
// by every operation and once per frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  // One-shots playing at once on one source; a further one cuts the oldest.
  static constexpr int kMaxOneShots = 8;

  // How often one clip was started on this source, by play() or as a one-shot.
  struct ClipCount {
    std::string clip;
    int count = 0;
    template <class V>
    void fields(V& v) {
      v("clip", clip);
      v("count", count);
    }
  };

  ~AudioSource() override;

  // Plays the own clip from its start (restarts it if it plays). Without a clip: nothing, and
  // one log line the first time.
  void play();
  // Plays `clip` once over whatever plays, with this source's volume and pitch.
  void playOneShot(AudioClip* clip);
  // Stops the own clip and every one-shot.
  void stop();
  // The own clip plays (one-shots do not count; see oneShotsPlaying()).
  bool isPlaying() const;
  // Seconds into the own clip; 0 when it does not play.
  float time() const;
  int oneShotsPlaying() const;
  // Times a clip of this name was started here, by play() or as a one-shot.
  int timesPlayed(std::string_view clipName) const;
  const std::vector<ClipCount>& plays() const { return plays_; }

  AudioClip* clip() const { return clip_; }
  void setClip(AudioClip* clip);  // stops the own clip, like changing a record
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool spatial() const { return spatial_; }
  void setSpatial(bool on);

  void onEnable() override;
  void onDisable() override;
  void frameStep() override;

  template <class V>
  void fields(V& v) {
    v("clip", clip_, kOptional);     // none; the own clip (a source may play only one-shots)
    v("volume", volume_);            // 1; gain, 0..1
    v("pitch", pitch_);              // 1; playback rate: 2 plays an octave up, in half the time
    v("loop", loop_);                // false; the own clip starts over at its end
    v("playOnAwake", playOnAwake_);  // false; plays the own clip each time the source goes on
    v("spatial", spatial_);          // false; sounds from its node's place rather than at the ears
    v("channel", channel_);  // 0; whose volume setting it follows: 0 effects, 1 engine, 2 music
    v("playing", playing_, kState);    // the own clip plays
    v("time", time_, kState);          // seconds into the own clip
    v("oneShots", oneShots_, kState);  // one-shots playing now
    v("plays", plays_, kState);        // clips started so far, with counts
    v.op("play", &AudioSource::play);
    v.op("stop", &AudioSource::stop);
  }

 private:
  AudioSystem& audio();
  VoiceId newVoice(const AudioClip* clip);
  void countPlay(const AudioClip& clip);
  void dropFinishedOneShots();
  void refreshState();
  void place(VoiceId v);
  float gain();  // its volume under the player's channel volume

  AudioClip* clip_ = nullptr;
  float volume_ = 1;
  int channel_ = 0;              // 0 effects, 1 engine, 2 music
  uint64_t volumeRevision_ = 0;  // of the player's volumes last applied
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool spatial_ = false;
  bool playing_ = false;
  float time_ = 0;
  int oneShots_ = 0;
  std::vector<ClipCount> plays_;

  AudioSystem* audio_ = nullptr;        // set with the first voice; voices go back to it
  VoiceId voice_ = kNoVoice;            // the own clip's voice, made on first play
  std::vector<VoiceId> oneShotVoices_;  // oldest first
  bool warnedNoClip_ = false;
};

}  // namespace furrow
