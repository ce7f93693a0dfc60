#pragma once
// Internal: the Bullet shape of each collider type.

#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/math/Math.h"

namespace furrow {

class Collider;

// Box, sphere or capsule at the node's scale, centred on its own origin (the caller places it
// at the collider's `center`).
std::unique_ptr<btCollisionShape> buildConvexShape(const Collider& c, Vec3 scale);

// Plane or heightfield. `offset` receives the shape's pose relative to the node; a heightfield
// reads `heights` in place, so the caller keeps it alive with the shape. Null with `error` set
// for bad settings.
std::unique_ptr<btCollisionShape> buildGroundShape(const Collider& c, Vec3 scale,
                                                   std::vector<float>& heights, btTransform& offset,
                                                   std::string& error);

}  // namespace furrow
