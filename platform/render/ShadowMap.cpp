/*
 * Owns a depth texture and its framebuffer, and computes the sun's view of the area ahead of the
 * camera. Call resize first, since fit and begin both use the size it sets. After begin, the
 * caller draws and then restores its own framebuffer and viewport.
 */
#include "platform/render/ShadowMap.h"

#include <cmath>

namespace furrow {

// Zeroing the names and the size lets it run twice without harm and makes the next resize build
// afresh.
void ShadowMap::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

// An unchanged size costs nothing, so it can be called every frame. Zero or less just frees the
// map.
void ShadowMap::resize(int size) {
  if (size == size_) return;
  release();
  if (size <= 0) return;
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // sampler2DShadow needs compare mode: a lookup then returns how much is lit, 1 where the depth
  // asked for is no farther than the stored one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
  // With no colour attachment, colour drawing and reading are switched off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With a coverage of 100 the square is centred 40 ahead of the eye, and the sun's view starts 150
// back with a depth of 300. That assumes sunTravel is unit length.
Mat4 ShadowMap::fit(Vec3 eye, Vec3 forward, Vec3 sunTravel) const {
  const float radius = coverage * 0.5f;
  Vec3 flat(forward.x, 0, forward.z);
  // Looking straight up or down leaves no flat direction to normalize.
  if (glm::length(flat) < 1e-3f) flat = Vec3(0, 0, 1);
  Vec3 centre = eye + glm::normalize(flat) * (radius * 0.8f);
  // lookAt breaks down when up is parallel to the view.
  Vec3 up = std::abs(sunTravel.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  Mat4 view = glm::lookAtLH(centre - sunTravel * (radius * 3), centre, up);
  // Snap the square to whole texels so shadow edges stand still while the camera moves.
  const float texel = coverage / static_cast<float>(size_ > 0 ? size_ : 1);
  Vec4 origin = view * Vec4(0, 0, 0, 1);
  // With texels of 0.1, an origin at 3.27 moves to 3.2.
  Vec3 snap(std::fmod(origin.x, texel), std::fmod(origin.y, texel), 0);
  view = glm::translate(Mat4(1.0f), -snap) * view;
  return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, radius * 6) * view;
}

void ShadowMap::begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace furrow
