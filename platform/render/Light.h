#pragma once
// Light: a light source at its node. Directional lights shine along the node's forward (+z)
// from infinitely far (the sun); point lights shine all round up to their range (the lamps of
// the traffic lights). Switching the component on and off lights and darkens it.

#include "platform/math/Math.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

enum class LightKind : int { kDirectional = 0, kPoint = 1 };
// Soft shadows are filtered; phones at low quality may draw them hard.
enum class LightShadows : int { kNone = 0, kHard = 1, kSoft = 2 };

class Light : public Component {
 public:
  static constexpr const char* kTypeName = "Light";

  // Named "kind" because "type" names the component itself in scene files.
  LightKind kind = LightKind::kPoint;  // 1 = point; 0 = directional
  Vec4 color{1, 1, 1, 1};              // RGBA 0..1
  float intensity = 1;                 // brightness factor, 0 = dark
  float range = 10;                    // reach of a point light, units; unused by directional
  LightShadows shadows = LightShadows::kNone;  // 0 = none, 1 = hard, 2 = soft

  bool castsShadows() const { return shadows != LightShadows::kNone; }

  void onEnable() override { listing_.join(engine().service<RenderWorld>().lights, *this); }
  void onDisable() override { listing_.leave(); }

  template <class V>
  void fields(V& v) {
    v("kind", kind);
    v("color", color);
    v("intensity", intensity);
    v("range", range);
    v("shadows", shadows);
  }

 private:
  Listing<Light> listing_;
};

}  // namespace furrow
