#pragma once
#include "platform/physics/Collider.h"

namespace furrow {

// Endless flat ground through the node's centre point, facing the node's up (+y). Always static.
class PlaneCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "PlaneCollider";

  PlaneCollider() : Collider(ColliderShape::Plane) {}
  template <class V>
  void fields(V& v) {
    baseFields(v);
  }
};

}  // namespace furrow
