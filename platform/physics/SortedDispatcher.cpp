#include "platform/physics/SortedDispatcher.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace furrow {

namespace {

// Marks a pair (in the pair's spare field, which Bullet zeroes when it makes the pair) whose
// last visit found it clear of the plane with no contact points left.
constexpr int kClearAndEmpty = 1;

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

// A ground plane and what stands above it: the broadphase box of the other object for this step
// (its shape's box with margin and contact distance, widened by its motion) lies on the plane's
// front side by more than twice the pair's contact-breaking distance, so Bullet's narrow phase
// could find no point, and its perturbed tries none either.
bool SortedDispatcher::clearOfPlane(const btBroadphasePair& pair) {
  const btCollisionObject* plane = objectOf(pair.m_pProxy0);
  const btBroadphaseProxy* other = pair.m_pProxy1;
  if (plane->getCollisionShape()->getShapeType() != STATIC_PLANE_PROXYTYPE) {
    plane = objectOf(pair.m_pProxy1);
    other = pair.m_pProxy0;
    if (plane->getCollisionShape()->getShapeType() != STATIC_PLANE_PROXYTYPE) return false;
  }
  const auto& shape = *static_cast<const btStaticPlaneShape*>(plane->getCollisionShape());
  const btTransform& pose = plane->getWorldTransform();
  const btVector3 normal = pose.getBasis() * shape.getPlaneNormal();
  const btScalar offset = shape.getPlaneConstant() + normal.dot(pose.getOrigin());
  // The corner of the box nearest the plane's back.
  btVector3 corner;
  for (int i = 0; i < 3; ++i)
    corner[i] = normal[i] >= 0 ? other->m_aabbMin[i] : other->m_aabbMax[i];
  const btScalar distance = normal.dot(corner) - offset;
  const btScalar breaking = std::max(
      gContactBreakingThreshold,
      objectOf(other)->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold));
  // Rounding of the plane's and the box's coordinates, with room.
  const btScalar rounding = 0.01f + 1e-5f * (std::fabs(offset) + corner.length());
  return distance > 2 * breaking + rounding;
}

bool SortedDispatcher::holdsNoPoints(const btBroadphasePair& pair) {
  if (!pair.m_algorithm) return true;
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i)
    if (manifolds_[i]->getNumContacts() > 0) return false;
  return true;
}

void SortedDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                                 const btDispatcherInfo& info, btDispatcher*) {
  btBroadphasePairArray& array = pairs->getOverlappingPairArray();
  order_.resize(static_cast<size_t>(array.size()));
  for (int i = 0; i < array.size(); ++i) {
    const btBroadphasePair& p = array[i];
    order_[static_cast<size_t>(i)] = {p.m_pProxy0 ? p.m_pProxy0->m_uniqueId : -1,
                                      p.m_pProxy1 ? p.m_pProxy1->m_uniqueId : -1, i};
  }
  // Highest ids first, Bullet's own order in its deterministic mode; pairs are unique.
  std::sort(order_.begin(), order_.end(), [](const PairOrder& a, const PairOrder& b) {
    return a.uid0 > b.uid0 || (a.uid0 == b.uid0 && a.uid1 > b.uid1);
  });
  // Visiting a pair never adds or removes pairs, so the indices stay valid. A machine's hull
  // over the ground plane is such a pair every step: while it stays clear and its manifolds
  // hold no point, a visit would change nothing (it reads the pair's algorithms, manifolds and
  // shapes, a dozen cache lines), so it is left out.
  for (const PairOrder& o : order_) {
    btBroadphasePair& pair = array[o.index];
    const bool clear = pair.m_pProxy0 && pair.m_pProxy1 && clearOfPlane(pair);
    if (clear && pair.m_internalTmpValue == kClearAndEmpty) continue;
    (*getNearCallback())(pair, *this, info);
    pair.m_internalTmpValue = clear && holdsNoPoints(pair) ? kClearAndEmpty : 0;
  }
}

}  // namespace furrow
