#include "platform/audio/AudioSystem.h"

#include <cassert>

#include "platform/audio/HeadlessAudioBackend.h"

namespace furrow {

AudioSystem::AudioSystem(Engine& engine)
    : backend_(std::make_unique<HeadlessAudioBackend>(
          [&engine] { return engine.time().unscaledTime(); })) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  assert(liveVoices_ == 0 && "audio backend replaced while voices are live");
  if (liveVoices_ != 0 || !backend) return;
  backend_ = std::move(backend);
  backend_->setMuted(muted_);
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
  if (voice == kNoVoice) return;
  --liveVoices_;
  backend_->destroyVoice(voice);
}

}  // namespace furrow
