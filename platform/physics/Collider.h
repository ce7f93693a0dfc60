#pragma once
// Collider: the base of every collision shape component. A collider belongs to the nearest
// RigidBody on its node or above it (the body's compound shape); with no body above it is
// static ground, or a kinematic object if game code moves its node. A trigger reports contacts
// but pushes nothing; it moves with its node (a trigger on a machine follows the machine).
// Ground shapes (plane, heightfield) are always static. After changing a collider's settings at
// run time, call refresh().

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace furrow {

class PhysicsWorld;
class RigidBody;
struct PhysObject;

enum class ColliderShape { Box, Sphere, Capsule, Plane, Heightfield };

class Collider : public Component {
 public:
  Vec3 center{0, 0, 0};    // m, the shape's centre in the node's local coordinates
  bool isTrigger = false;  // true: reports trigger contacts, pushes nothing
  int layer = 0;           // collision layer 0..31 (see PhysicsWorld::setLayerCollision)

  ~Collider() override;
  void onEnable() override;
  void onDisable() override;

  ColliderShape shape() const { return shape_; }
  bool isGround() const {
    return shape_ == ColliderShape::Plane || shape_ == ColliderShape::Heightfield;
  }
  // The body this collider belongs to (for contacts and ray hits), or null.
  RigidBody* attachedRigidBody() const;
  // Rebuilds the collider in its world after its settings changed.
  void refresh();
  // Creation order in its world; orders contact events.
  uint64_t id() const { return id_; }
  bool inWorld() const { return world_ != nullptr; }

 protected:
  explicit Collider(ColliderShape shape) : shape_(shape) {}
  template <class V>
  void baseFields(V& v) {
    v("center", center);
    v("isTrigger", isTrigger);
    v("layer", layer);
  }

 private:
  friend class PhysicsWorld;
  ColliderShape shape_;
  PhysicsWorld* world_ = nullptr;
  PhysObject* placedIn_ = nullptr;  // the world object holding this shape
  uint64_t id_ = 0;
};

}  // namespace furrow
