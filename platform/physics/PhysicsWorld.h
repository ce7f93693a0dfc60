#pragma once
// PhysicsWorld: the scene's physics, made on first use by scene().system<PhysicsWorld>(). Each
// fixed step it pushes kinematic and game-moved bodies from their nodes, runs one Bullet step
// with our wheel and hitch solver before it, writes dynamic bodies back to their nodes, and
// delivers collision and trigger begin/end to the components of both nodes (ordered by
// collider creation). Nothing here shows Bullet; the components register themselves.

#include <cstdint>
#include <memory>

#include "platform/math/Math.h"
#include "platform/scene/Scene.h"

namespace furrow {

class Collider;
class RigidBody;
class WheelCollider;
class Hitch;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;            // m from the origin
  Collider* collider = nullptr;  // what was hit
  RigidBody* body = nullptr;     // the body it belongs to, or null for ground
};

struct RaycastFilter {
  const RigidBody* ignore = nullptr;  // skip this body, its colliders and the bodies hitched to it
  bool hitTriggers = false;           // triggers are skipped unless this is set
  uint32_t layerMask = ~0u;           // only colliders on these layers
};

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(float dt) override;

  // The closest hit along `direction` (need not be unit length) within maxDistance metres.
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
               const RaycastFilter& filter = {});

  // Whether colliders on layers a and b touch (all pairs do by default).
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  Scene& scene() const { return scene_; }
  uint64_t stepCount() const { return steps_; }

  // Used by the physics components; game code does not call these.
  void attach(RigidBody& body);
  void detach(RigidBody& body, bool notify);
  void attach(Collider& collider);
  void detach(Collider& collider, bool notify);
  void refresh(Collider& collider);
  void attach(WheelCollider& wheel);
  void detach(WheelCollider& wheel);
  void add(Hitch& hitch);
  void remove(Hitch& hitch);
  // The hitch started or stopped taking part (switched on and active): the step looks only at
  // hitches that take part or hold a coupling, not at every trailer's a tractor carries hidden.
  void setTakingPart(Hitch& hitch, bool takingPart);
  void forget(RigidBody& body);  // a body component goes away: clear references to it
  bool isCoupled(const Hitch& hitch) const;
  float pinSeparation(const Hitch& hitch) const;
  // Implementation, shared with the solver files.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  Scene& scene_;
  std::unique_ptr<Impl> impl_;
  uint64_t steps_ = 0;
};

}  // namespace furrow
