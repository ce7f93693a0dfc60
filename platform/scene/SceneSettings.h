#pragma once
// Scene-wide settings from a scene file's "settings" object, applied before any component's
// creation work runs.

#include "platform/math/Math.h"

namespace furrow {

struct SceneSettings {
  Vec3 gravity{0, -9.81f, 0};  // m/s²
  Vec4 skyColor{0.55f, 0.72f, 0.92f, 1};
  Vec4 ambientColor{0.35f, 0.35f, 0.4f, 1};
  Vec4 fogColor{0.7f, 0.78f, 0.86f, 1};
  float fogDensity = 0.0f;  // exponential fog per metre; 0 is none
  float fixedStep = 0.02f;  // seconds per physics step

  template <class V>
  void fields(V& v) {
    v("gravity", gravity);
    v("skyColor", skyColor);
    v("ambientColor", ambientColor);
    v("fogColor", fogColor);
    v("fogDensity", fogDensity);
    v("fixedStep", fixedStep);
  }
};

}  // namespace furrow
