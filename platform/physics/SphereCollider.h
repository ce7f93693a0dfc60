#pragma once
#include "platform/physics/Collider.h"

namespace furrow {

class SphereCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "SphereCollider";
  float radius = 0.5f;  // m (scaled by the node's largest scale)

  SphereCollider() : Collider(ColliderShape::Sphere) {}
  template <class V>
  void fields(V& v) {
    baseFields(v);
    v("radius", radius);
  }
};

}  // namespace furrow
