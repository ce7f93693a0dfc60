#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace furrow {

AudioListener::AudioListener(Engine& engine)
    : audio_(engine.service<AudioSystem>()), world_(engine.service<RenderWorld>()) {}

// Runs before the frame's steps, so it hears from where the last frame was drawn.
void AudioListener::beginFrame() {
  world_.camerasInDrawOrder(cameras_);
  if (cameras_.empty()) return;
  const Node& eye = cameras_.back()->node();
  audio_.backend().setListener(eye.position(), eye.rotation());
}

}  // namespace furrow
