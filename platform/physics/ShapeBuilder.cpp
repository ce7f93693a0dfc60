/*
 * Turns a collider's settings and its node's scale into a Bullet shape. Convex shapes come back
 * centred on their own origin, while ground shapes also report their offset from the node. Box
 * half extents and radii are held to at least 1 mm, so a zero scale still gives a usable shape.
 */
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightfieldCollider.h"
#include "platform/physics/SphereCollider.h"

namespace furrow {

namespace {

// Round shapes cannot stretch unevenly, so they take the largest scale regardless of sign: (1, -3,
// 2) gives 3.
float largest(Vec3 s) {
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

std::unique_ptr<btCollisionShape> capsule(const CapsuleCollider& c, Vec3 scale) {
  float r = std::max(0.001f, c.radius * largest(scale));
  // Bullet measures a capsule between its cap centres: height 2 with radius 0.5 leaves 1. A height
  // below two radii leaves 0, a sphere.
  float h = std::max(0.0f, c.height * largest(scale) - 2 * r);
  switch (c.direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, h);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, h);
    default:
      return std::make_unique<btCapsuleShape>(r, h);
  }
}

std::unique_ptr<btCollisionShape> heightfield(const HeightfieldCollider& c, Vec3 scale,
                                              std::vector<float>& heights, btTransform& offset,
                                              std::string& error) {
  error = c.problem();
  if (!error.empty()) return nullptr;
  // Bullet keeps a pointer to these samples, so the vector must not be resized while the shape
  // lives.
  heights = c.heights;
  auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
  // A flat field still gets a height range of 1 mm.
  float minH = *lo, maxH = std::max(*hi, *lo + 0.001f);
  auto shape = std::make_unique<btHeightfieldTerrainShape>(c.columns, c.rows, heights.data(), minH,
                                                           maxH, 1, false);
  shape->setLocalScaling(btVector3(c.cellSize * scale.x, scale.y, c.cellSize * scale.z));
  // Bullet centres the grid on its bounding box; ours starts at `center`.
  Vec3 mid((c.columns - 1) * c.cellSize * 0.5f, (minH + maxH) * 0.5f,
           (c.rows - 1) * c.cellSize * 0.5f);
  offset.setIdentity();
  // Five columns of 2 m cells span 8 m, so the shape's origin moves 4 m along x from `center`,
  // before scaling.
  offset.setOrigin(toBt((c.center + mid) * scale));
  return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> buildConvexShape(const Collider& c, Vec3 scale) {
  switch (c.shape()) {
    case ColliderShape::Box: {
      Vec3 half = glm::abs(static_cast<const BoxCollider&>(c).size * scale) * 0.5f;
      return std::make_unique<btBoxShape>(toBt(glm::max(half, Vec3(0.001f))));
    }
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(
          std::max(0.001f, static_cast<const SphereCollider&>(c).radius * largest(scale)));
    case ColliderShape::Capsule:
      return capsule(static_cast<const CapsuleCollider&>(c), scale);
    default:
      return nullptr;
  }
}

std::unique_ptr<btCollisionShape> buildGroundShape(const Collider& c, Vec3 scale,
                                                   std::vector<float>& heights, btTransform& offset,
                                                   std::string& error) {
  if (c.shape() == ColliderShape::Heightfield)
    return heightfield(static_cast<const HeightfieldCollider&>(c), scale, heights, offset, error);
  offset.setIdentity();
  offset.setOrigin(toBt(c.center * scale));
  // Every shape type other than a heightfield ends up here as a plane facing the node's y axis;
  // `heights` and `error` stay untouched.
  return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

}  // namespace furrow
