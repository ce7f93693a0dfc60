#pragma once
#include "platform/physics/Collider.h"

namespace furrow {

// A box, axis-aligned in its node.
class BoxCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  Vec3 size{1, 1, 1};  // m, full edge lengths along the node's x, y, z (scaled by the node)

  BoxCollider() : Collider(ColliderShape::Box) {}
  template <class V>
  void fields(V& v) {
    baseFields(v);
    v("size", size);
  }
};

}  // namespace furrow
