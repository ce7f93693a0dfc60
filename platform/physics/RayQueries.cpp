#include "platform/physics/RayQueries.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/WorldObjects.h"

namespace furrow {

namespace {

bool contains(const std::vector<const PhysObject*>& v, const PhysObject* o) {
  return std::find(v.begin(), v.end(), o) != v.end();
}

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredRay(const btVector3& from, const btVector3& to, const RaySkip& s)
      : ClosestRayResultCallback(from, to), skip(s) {
    // Bullet's default caster misses box faces by centimetres on large boxes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysObject* o =
        physObjectOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!o) return false;
    if (o->trigger && !skip.hitTriggers) return false;
    if (!(skip.layerMask & (1u << (o->layer & 31)))) return false;
    const PhysObject* machine = o->body ? o : o->ownerObject;
    return !(machine && contains(skip.machine, machine));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For compound bodies the "triangle index" is the child shape's index.
    childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  const RaySkip& skip;
  int childIndex = -1;
};

}  // namespace

void hitchGroup(const PhysObject* body, std::vector<const PhysObject*>& out) {
  out.clear();
  if (!body) return;
  out.push_back(body);
  for (size_t i = 0; i < out.size(); ++i)
    for (const HitchJoint* j : out[i]->hitchJoints) {
      const PhysObject* other = j->tractor == out[i] ? j->trailer : j->tractor;
      if (!contains(out, other)) out.push_back(other);
    }
}

namespace {

bool resultOf(const FilteredRay& ray, RayResult& out) {
  if (!ray.hasHit()) return false;
  out.point = ray.m_hitPointWorld;
  out.normal = ray.m_hitNormalWorld.normalized();
  out.fraction = ray.m_closestHitFraction;
  out.object = physObjectOf(ray.m_collisionObject);
  out.childIndex = ray.childIndex;
  return true;
}

struct BoxQuery : btBroadphaseAabbCallback {
  explicit BoxQuery(std::vector<btCollisionObject*>& o) : out(o) {}
  bool process(const btBroadphaseProxy* proxy) override {
    out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<btCollisionObject*>& out;
};

}  // namespace

void objectsInBox(btCollisionWorld& world, const btVector3& low, const btVector3& high,
                  std::vector<btCollisionObject*>& out) {
  BoxQuery query(out);
  world.getBroadphase()->aabbTest(low, high, query);
}

namespace {

// One of the two triangles Bullet makes of a plane, as btTriangleRaycastCallback meets it (in the
// plane's own frame) and its world bridge reports the hit; `limit` is the callback's hit fraction.
void rayTriangle(const btVector3* triangle, int index, const btVector3& from, const btVector3& to,
                 const btCollisionObject& object, btScalar& limit, FilteredRay& ray) {
  const btVector3 v10 = triangle[1] - triangle[0];
  const btVector3 v20 = triangle[2] - triangle[0];
  btVector3 normal = v10.cross(v20);
  const btScalar dist = triangle[0].dot(normal);
  btScalar distA = normal.dot(from);
  distA -= dist;
  btScalar distB = normal.dot(to);
  distB -= dist;
  if (distA * distB >= btScalar(0.0)) return;  // both ends on one side
  if ((ray.m_flags & btTriangleRaycastCallback::kF_FilterBackfaces) != 0 && distA <= btScalar(0.0))
    return;
  const btScalar projLength = distA - distB;
  const btScalar distance = distA / projLength;
  if (!(distance < limit)) return;
  btScalar edgeTolerance = normal.length2();
  edgeTolerance *= btScalar(-0.0001);
  btVector3 point;
  point.setInterpolate3(from, to, distance);
  const btVector3 v0p = triangle[0] - point;
  const btVector3 v1p = triangle[1] - point;
  // Written as Bullet's tests are, so that a NaN goes the same way.
  if (!(v0p.cross(v1p).dot(normal) >= edgeTolerance)) return;
  const btVector3 v2p = triangle[2] - point;
  if (!(v1p.cross(v2p).dot(normal) >= edgeTolerance)) return;
  if (!(v2p.cross(v0p).dot(normal) >= edgeTolerance)) return;
  normal.normalize();
  // Seen from its back, the normal is turned to face the ray unless the caller asks otherwise.
  if ((ray.m_flags & btTriangleRaycastCallback::kF_KeepUnflippedNormal) == 0 &&
      distA <= btScalar(0.0))
    normal = -normal;
  btCollisionWorld::LocalShapeInfo shape;
  shape.m_shapePart = 0;
  shape.m_triangleIndex = index;
  btCollisionWorld::LocalRayResult result(&object, &shape,
                                          object.getWorldTransform().getBasis() * normal, distance);
  limit = ray.addSingleResult(result, true);
}

// Bullet meets a ray with its endless plane through its generic concave path: a point shape, a
// callback, a virtual call per triangle of the two it makes around the ray's box. The same
// arithmetic step for step without the machinery gives the same hits to the last bit at a
// quarter of the instructions (the ground under every wheel ray is such a plane).
void rayPlane(const btVector3& fromWorld, const btVector3& toWorld, const btCollisionObject& object,
              const btStaticPlaneShape& plane, FilteredRay& ray) {
  const btTransform toLocal = object.getWorldTransform().inverse();
  const btVector3 from = toLocal * fromWorld;
  const btVector3 to = toLocal * toWorld;
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  const btVector3 halfExtents = (high - low) * btScalar(0.5);
  const btScalar radius = halfExtents.length();
  const btVector3 centre = (high + low) * btScalar(0.5);
  const btVector3& n = plane.getPlaneNormal();
  btVector3 t0, t1;
  btPlaneSpace1(n, t0, t1);
  const btVector3 projected = centre - (n.dot(centre) - plane.getPlaneConstant()) * n;
  btScalar limit = ray.m_closestHitFraction;
  btVector3 triangle[3];
  triangle[0] = projected + t0 * radius + t1 * radius;
  triangle[1] = projected + t0 * radius - t1 * radius;
  triangle[2] = projected - t0 * radius - t1 * radius;
  rayTriangle(triangle, 0, from, to, object, limit, ray);
  triangle[0] = projected - t0 * radius - t1 * radius;
  triangle[1] = projected - t0 * radius + t1 * radius;
  triangle[2] = projected + t0 * radius + t1 * radius;
  rayTriangle(triangle, 1, from, to, object, limit, ray);
}

}  // namespace

bool castRayAmong(btCollisionObject* const* candidates, size_t count, const btVector3& from,
                  const btVector3& to, const RaySkip& skip, RayResult& out) {
  FilteredRay ray(from, to, skip);
  const btTransform fromPose(btQuaternion::getIdentity(), from);
  const btTransform toPose(btQuaternion::getIdentity(), to);
  // As Bullet's world ray cast does per object its broadphase finds along the ray.
  for (size_t i = 0; i < count && ray.m_closestHitFraction > 0; ++i) {
    btCollisionObject* o = candidates[i];
    if (!ray.needsCollision(o->getBroadphaseHandle())) continue;
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->getShapeType() == STATIC_PLANE_PROXYTYPE)
      rayPlane(from, to, *o, *static_cast<const btStaticPlaneShape*>(shape), ray);
    else
      btCollisionWorld::rayTestSingle(fromPose, toPose, o, shape, o->getWorldTransform(), ray);
  }
  return resultOf(ray, out);
}

bool castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             const RaySkip& skip, RayResult& out) {
  FilteredRay ray(from, to, skip);
  world.rayTest(from, to, ray);
  return resultOf(ray, out);
}

}  // namespace furrow
