#pragma once
// Internal: ray casts against the Bullet world with the game's filter (skip one machine and
// what is hitched to it, skip triggers, layer mask). Wheels and PhysicsWorld::raycast share it.

#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsWorld.h"

namespace furrow {

struct PhysObject;

struct RaySkip {
  std::vector<const PhysObject*> machine;  // body objects to skip with everything they own
  bool hitTriggers = false;
  uint32_t layerMask = ~0u;
};

struct RayResult {
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
  float fraction = 1;  // along from -> to
  const PhysObject* object = nullptr;
  int childIndex = -1;
};

// The bodies joined to `body` by hitches, `body` first (all of them, through any chain).
void hitchGroup(const PhysObject* body, std::vector<const PhysObject*>& out);

bool castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             const RaySkip& skip, RayResult& out);

// The objects whose broadphase boxes overlap the box from `low` to `high`, appended to `out` in
// the order Bullet's own ray cast visits them.
void objectsInBox(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                  std::vector<btCollisionObject*>& out);

// castRay against only `candidates` (objectsInBox of a box around the ray): the same hit, when
// several rays share one broadphase query.
bool castRayAmong(btCollisionObject* const* candidates, size_t count, const btVector3& from,
                  const btVector3& to, const RaySkip& skip, RayResult& out);

}  // namespace furrow
