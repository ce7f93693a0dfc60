/*
 * Keeps the clock of one effect: play() counts and stamps the game time, isPlaying() measures from
 * that stamp, and enabling or disabling joins or leaves the list the renderer walks.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

namespace furrow {

void ParticleEffect::play() {
  ++playCount_;
  startedAt_ = scene().time().time();
}

void ParticleEffect::stop() {
  startedAt_ = -1;
}

bool ParticleEffect::isPlaying() const {
  if (startedAt_ < 0) return false;
  return loop || scene().time().time() - startedAt_ < duration;
}

void ParticleEffect::onEnable() {
  listing_.join(engine().service<RenderWorld>().particles, *this);
  if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
  stop();
  listing_.leave();
}

}  // namespace furrow
