#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace furrow {

HeadlessAudioBackend::HeadlessAudioBackend(Clock clock) : clock_(std::move(clock)) {}

HeadlessAudioBackend::Voice* HeadlessAudioBackend::find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

double HeadlessAudioBackend::positionNow(const Voice& v) const {
  if (!v.playing) return v.position;
  // A pitch of 0 or below holds the sound where it is (OpenAL accepts only positive pitch).
  return v.position + (clock_() - v.since) * std::max(v.pitch, 0.0f);
}

bool HeadlessAudioBackend::playingNow(const Voice& v) const {
  if (!v.playing || !v.clip) return false;
  return v.loop || positionNow(v) < v.clip->length();
}

// Folds the time played so far into the position, before the rate or the looping changes.
// A looping voice keeps only its place within the current pass, so turning looping off lets the
// pass finish rather than ending the sound at once.
void HeadlessAudioBackend::settle(Voice& v) {
  bool still = playingNow(v);
  double pos = still ? positionNow(v) : 0;
  double length = v.clip ? v.clip->length() : 0;
  if (still && v.loop && length > 0) pos = std::fmod(pos, length);
  v.position = pos;
  v.playing = still;
  v.since = clock_();
}

VoiceId HeadlessAudioBackend::createVoice() {
  VoiceId id = next_++;
  voices_[id] = Voice{};
  return id;
}

void HeadlessAudioBackend::destroyVoice(VoiceId voice) {
  voices_.erase(voice);
}

void HeadlessAudioBackend::setClip(VoiceId voice, const AudioClip* clip) {
  if (Voice* v = find(voice)) {
    v->clip = clip;
    v->playing = false;
    v->position = 0;
  }
}

void HeadlessAudioBackend::setVolume(VoiceId voice, float gain) {
  if (Voice* v = find(voice)) v->volume = gain;
}

void HeadlessAudioBackend::setPitch(VoiceId voice, float pitch) {
  if (Voice* v = find(voice)) {
    settle(*v);
    v->pitch = pitch;
  }
}

void HeadlessAudioBackend::setLoop(VoiceId voice, bool loop) {
  if (Voice* v = find(voice)) {
    settle(*v);
    v->loop = loop;
  }
}

void HeadlessAudioBackend::play(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->playing = v->clip != nullptr;
    v->position = 0;
    v->since = clock_();
  }
}

void HeadlessAudioBackend::stop(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->playing = false;
    v->position = 0;
  }
}

bool HeadlessAudioBackend::isPlaying(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && playingNow(*v);
}

float HeadlessAudioBackend::playbackTime(VoiceId voice) const {
  const Voice* v = find(voice);
  if (!v || !playingNow(*v)) return 0;
  double length = v->clip->length();
  double pos = positionNow(*v);
  return static_cast<float>(length > 0 ? std::fmod(pos, length) : 0);
}

float HeadlessAudioBackend::volume(VoiceId voice) const {
  const Voice* v = find(voice);
  return v ? v->volume : 0;
}

}  // namespace furrow
