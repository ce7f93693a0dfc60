#include "platform/physics/SortedDispatcher.h"

#include <algorithm>

namespace furrow {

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
  // Visiting a pair never adds or removes pairs, so the indices stay valid.
  for (const PairOrder& o : order_) (*getNearCallback())(array[o.index], *this, info);
}

}  // namespace furrow
