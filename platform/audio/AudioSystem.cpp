/*
 * Owns the backend and keeps mute and master volume itself, so both can be applied again to a new
 * one. Channel volumes never reach the backend: sources multiply them in and notice changes by the
 * revision number.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include <cassert>

#include "platform/audio/HeadlessAudioBackend.h"

namespace furrow {

AudioSystem::AudioSystem(Engine& engine)
    : backend_(std::make_unique<HeadlessAudioBackend>(
          [&engine] { return engine.time().unscaledTime(); })) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  assert(liveVoices_ == 0 && "audio backend replaced while voices are live");
  // Existing voice ids belong to the old backend, so it stays while one is live; a null
  // replacement is ignored too.
  if (liveVoices_ != 0 || !backend) return;
  backend_ = std::move(backend);
  backend_->setMuted(muted_);
  backend_->setMasterVolume(master_);
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMasterVolume(master_);
}

void AudioSystem::setChannelVolume(int channel, float volume) {
  if (channel < 0 || channel >= kChannelCount) return;
  channels_[channel] = std::clamp(volume, 0.0f, 1.0f);
  ++volumeRevision_;
}

float AudioSystem::channelVolume(int channel) const {
  // An unknown channel, such as 3, leaves the source's own volume unchanged.
  return channel >= 0 && channel < kChannelCount ? channels_[channel] : 1.0f;
}

void AudioSystem::setMuted(bool muted) {
  muted_ = muted;
  backend_->setMuted(muted);
}

VoiceId AudioSystem::createVoice() {
  ++liveVoices_;
  return backend_->createVoice();
}

void AudioSystem::destroyVoice(VoiceId voice) {
  // Returns before the count, which covers created voices only.
  if (voice == kNoVoice) return;
  --liveVoices_;
  backend_->destroyVoice(voice);
}

}  // namespace furrow
