#pragma once
// ShadowMap: the sun's depth texture and its framebuffer, remade when the quality level
// changes its size. It covers a square around the part of the world in front of the camera.

#include <epoxy/gl.h>

#include "platform/math/Math.h"

namespace furrow {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap() { release(); }
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes the texture `size` texels square (0 frees it).
  void resize(int size);
  int size() const { return size_; }
  GLuint texture() const { return texture_; }

  // The sun's view-projection for a camera at `eye` looking along `forward`; `sunTravel` is the
  // way the light goes (the sun node's forward).
  Mat4 fit(Vec3 eye, Vec3 forward, Vec3 sunTravel) const;
  // Binds the framebuffer and clears the depth; the caller draws the casters.
  void begin() const;

  float coverage = 90;  // metres across the square the shadows are drawn in

 private:
  void release();
  GLuint texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace furrow
