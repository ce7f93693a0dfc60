#pragma once
// Internal: Bullet's collision dispatcher with the pairs visited in a fixed order (by the two
// proxies' ids, as Bullet's own deterministic mode orders them) without its per-step
// allocation: Bullet sorts into a fresh array every step; this keeps its array. Pairs of the
// ground plane and an object well clear of it are not visited again once their contact points
// are gone (see clearOfPlane).

#include <vector>

#include <btBulletCollisionCommon.h>

namespace furrow {

class SortedDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

 private:
  bool clearOfPlane(const btBroadphasePair& pair);
  bool holdsNoPoints(const btBroadphasePair& pair);

  struct PairOrder {
    int uid0, uid1;  // the pair's proxies' unique ids
    int index;       // in the pair cache's array
  };
  std::vector<PairOrder> order_;
  btManifoldArray manifolds_;  // kept, so a step allocates nothing
};

}  // namespace furrow
