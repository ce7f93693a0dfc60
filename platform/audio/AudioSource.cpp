/*
 * Plays the component's own clip on one lasting voice and each one-shot on a voice of its own, all
 * taken from AudioSystem and given back to it. The service is looked up on first need; until then
 * audio_ is null and there are no voices to update. Setters store a value and push it to voices
 * already made, while newVoice() starts later ones from the stored values. The backend decides
 * what is playing, and refreshState() copies its answers into the dump fields.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace furrow {

AudioSource::~AudioSource() {
  if (!audio_) return;
  // May still be kNoVoice if only one-shots were played; destroyVoice() ignores that.
  audio_->destroyVoice(voice_);
  for (VoiceId v : oneShotVoices_) audio_->destroyVoice(v);
}

AudioSystem& AudioSource::audio() {
  if (!audio_) audio_ = &engine().service<AudioSystem>();
  return *audio_;
}

VoiceId AudioSource::newVoice(const AudioClip* clip) {
  // Must come before place(), which uses audio_ without a check. Looping is left to play(), as it
  // concerns the own voice only.
  AudioSystem& sys = audio();
  VoiceId v = sys.createVoice();
  AudioBackend& b = sys.backend();
  b.setClip(v, clip);
  b.setVolume(v, gain());
  b.setPitch(v, pitch_);
  place(v);
  return v;
}

void AudioSource::place(VoiceId v) {
  audio_->backend().setPlacement(v, spatial_, spatial_ ? node().position() : Vec3(0));
}

void AudioSource::play() {
  if (!clip_) {
    if (!warnedNoClip_)
      scene().log().write("AudioSource on '" + node().path() + "': no clip to play");
    warnedNoClip_ = true;
    return;
  }
  if (voice_ == kNoVoice) voice_ = newVoice(clip_);
  AudioBackend& b = audio().backend();
  // Sent on each play because setLoop() reaches the backend only once the voice exists.
  b.setLoop(voice_, loop_);
  b.play(voice_);
  countPlay(*clip_);
  refreshState();
}

void AudioSource::playOneShot(AudioClip* clip) {
  if (!clip) return;
  // Ended voices go first, so they do not use up the limit. With eight still sounding, a ninth
  // cuts the front one, the oldest.
  dropFinishedOneShots();
  if (static_cast<int>(oneShotVoices_.size()) >= kMaxOneShots) {
    audio().destroyVoice(oneShotVoices_.front());
    oneShotVoices_.erase(oneShotVoices_.begin());
  }
  VoiceId v = newVoice(clip);
  audio().backend().play(v);
  oneShotVoices_.push_back(v);
  countPlay(*clip);
  refreshState();
}

void AudioSource::stop() {
  if (!audio_) return;  // never played
  // The own voice is only stopped and is reused by the next play(); one-shot voices are given
  // back.
  if (voice_ != kNoVoice) audio_->backend().stop(voice_);
  for (VoiceId v : oneShotVoices_) audio_->destroyVoice(v);
  oneShotVoices_.clear();
  refreshState();
}

bool AudioSource::isPlaying() const {
  return audio_ && voice_ != kNoVoice && audio_->backend().isPlaying(voice_);
}

float AudioSource::time() const {
  return audio_ && voice_ != kNoVoice ? audio_->backend().playbackTime(voice_) : 0;
}

int AudioSource::oneShotsPlaying() const {
  if (!audio_) return 0;
  // Asks the backend about each voice, since the list can hold ended ones until the next clean-up.
  return static_cast<int>(
      std::count_if(oneShotVoices_.begin(), oneShotVoices_.end(),
                    [this](VoiceId v) { return audio_->backend().isPlaying(v); }));
}

int AudioSource::timesPlayed(std::string_view clipName) const {
  for (const auto& p : plays_)
    if (p.clip == clipName) return p.count;
  return 0;
}

void AudioSource::setClip(AudioClip* clip) {
  clip_ = clip;
  if (voice_ != kNoVoice) audio().backend().setClip(voice_, clip);
  refreshState();
}

void AudioSource::setVolume(float volume) {
  volume_ = volume;
  if (!audio_) return;
  if (voice_ != kNoVoice) audio_->backend().setVolume(voice_, gain());
  for (VoiceId v : oneShotVoices_) audio_->backend().setVolume(v, gain());
}

void AudioSource::setPitch(float pitch) {
  // The engine sets its pitch every frame, and a held throttle glides it to a standstill.
  if (pitch == pitch_) return;
  pitch_ = pitch;
  if (!audio_) return;
  if (voice_ != kNoVoice) audio_->backend().setPitch(voice_, pitch);
  for (VoiceId v : oneShotVoices_) audio_->backend().setPitch(v, pitch);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (voice_ != kNoVoice) audio().backend().setLoop(voice_, loop);
}

void AudioSource::setSpatial(bool on) {
  spatial_ = on;
  if (!audio_) return;
  if (voice_ != kNoVoice) place(voice_);
  for (VoiceId v : oneShotVoices_) place(v);
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() {
  stop();
}

// Time itself runs in the backend on the engine's unscaled clock, so a sound ends on time
// whatever order the frame steps run in; this step tidies up, moves a spatial source's voices to
// where the physics steps left its node, and refreshes the dump state.
float AudioSource::gain() {
  // A volume of 0.5 on a channel at 0.4 gives 0.2. volume_ itself stays unscaled, so channel
  // changes do not add up.
  return volume_ * audio().channelVolume(channel_);
}

void AudioSource::frameStep() {
  dropFinishedOneShots();
  if (audio_ && audio_->volumeRevision() != volumeRevision_) {
    volumeRevision_ = audio_->volumeRevision();
    // Writes the same volume back, so that gain() is worked out again with the new channel volume
    // and sent to the voices.
    setVolume(volume_);
  }
  if (spatial_ && audio_) {
    if (voice_ != kNoVoice) place(voice_);
    for (VoiceId v : oneShotVoices_) place(v);
  }
  refreshState();
}

// Counts by name, so two clip objects with the same name share one entry.
void AudioSource::countPlay(const AudioClip& clip) {
  for (auto& p : plays_) {
    if (p.clip == clip.name()) {
      ++p.count;
      return;
    }
  }
  plays_.push_back({clip.name(), 1});
}

void AudioSource::dropFinishedOneShots() {
  if (!audio_) return;
  // Gives each ended voice back as it leaves the list; the rest keep their order, oldest first.
  std::erase_if(oneShotVoices_, [this](VoiceId v) {
    if (audio_->backend().isPlaying(v)) return false;
    audio_->destroyVoice(v);
    return true;
  });
}

void AudioSource::refreshState() {
  playing_ = isPlaying();
  time_ = time();
  oneShots_ = oneShotsPlaying();
}

}  // namespace furrow
