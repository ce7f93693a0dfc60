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

bool castRayAmong(btCollisionObject* const* candidates, size_t count, const btVector3& from,
                  const btVector3& to, const RaySkip& skip, RayResult& out) {
  FilteredRay ray(from, to, skip);
  const btTransform fromPose(btQuaternion::getIdentity(), from);
  const btTransform toPose(btQuaternion::getIdentity(), to);
  // As Bullet's world ray cast does per object its broadphase finds along the ray.
  for (size_t i = 0; i < count && ray.m_closestHitFraction > 0; ++i) {
    btCollisionObject* o = candidates[i];
    if (!ray.needsCollision(o->getBroadphaseHandle())) continue;
    btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(),
                                    o->getWorldTransform(), ray);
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
