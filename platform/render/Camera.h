#pragma once
// Camera: a view of the scene from its node (looking along the node's forward, +z). Switching
// the component on and off is how the game changes views (tractor switching); several cameras
// that are on draw in rising depth.

#include <algorithm>

#include "platform/math/Math.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace furrow {

class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";

  float fieldOfView = 60;                   // vertical opening, degrees
  float nearClip = 0.3f;                    // nearest distance drawn, units
  float farClip = 1000;                     // farthest distance drawn, units
  float depth = 0;                          // draw order: higher draws later, over lower ones
  Vec4 clearColor{0.49f, 0.68f, 0.86f, 1};  // RGBA 0..1, the background before the sky

  // The far clip as a quality that scales draw distances by `farScale` draws it.
  float drawDistance(float farScale) const { return std::max(farClip * farScale, nearClip + 1); }
  // World to clip space for a picture `aspect` wide per unit of height.
  Mat4 viewProjection(float aspect, float farScale) const {
    const Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), node().position()) *
                                   glm::mat4_cast(node().rotation()));
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip,
                                 drawDistance(farScale)) *
           view;
  }

  void onEnable() override { listing_.join(engine().service<RenderWorld>().cameras, *this); }
  void onDisable() override { listing_.leave(); }

  template <class V>
  void fields(V& v) {
    v("fieldOfView", fieldOfView);
    v("nearClip", nearClip);
    v("farClip", farClip);
    v("depth", depth);
    v("clearColor", clearColor);
  }

 private:
  Listing<Camera> listing_;
};

}  // namespace furrow
