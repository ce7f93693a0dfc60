#pragma once
#include "platform/physics/Collider.h"

namespace furrow {

// A capsule: a cylinder with half-sphere ends, lying along one of the node's axes.
class CapsuleCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "CapsuleCollider";
  float radius = 0.5f;  // m
  float height = 2.0f;  // m, end to end including both caps (at least 2 * radius)
  int direction = 1;    // the axis it lies along: 0 = x, 1 = y, 2 = z

  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  template <class V>
  void fields(V& v) {
    baseFields(v);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }
};

}  // namespace furrow
