/*
 * Reduces Bullet's manifolds to one sorted list of touching collider pairs per step and reports
 * how it differs from the previous list. update() has collect() fill now_, compares it with
 * touching_ and swaps the two, so both must stay sorted by id for the binary searches. remove()
 * edits touching_ between steps; erasing keeps that order.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/WorldObjects.h"

namespace furrow {

void ContactTracker::collect(btCollisionDispatcher& dispatcher) {
  now_.clear();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    // A manifold exists while bounding boxes overlap; only points at or below zero touch.
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const PhysObject* o0 = physObjectOf(m->getBody0());
    const PhysObject* o1 = physObjectOf(m->getBody1());
    if (!o0 || !o1) continue;
    const bool trigger = o0->trigger || o1->trigger;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > 0) continue;
      Collider* c0 = o0->colliderAt(pt.m_index0);
      Collider* c1 = o1->colliderAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // The lower id goes first, so ids 7 and 3 give the pair (3, 7) whichever body Bullet lists
      // first.
      if (c0->id() > c1->id()) std::swap(c0, c1);
      now_.push_back({c0->id(), c1->id(), c0, c1, trigger});
    }
  }
  // Compound shapes give one manifold per child pair and several points each: one pair remains.
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
}

void ContactTracker::update(btCollisionDispatcher& dispatcher, std::vector<ContactEvent>& out) {
  collect(dispatcher);
  for (const Pair& p : touching_)
    if (!std::binary_search(now_.begin(), now_.end(), p)) out.push_back(eventOf(p, false));
  for (const Pair& p : now_)
    if (!std::binary_search(touching_.begin(), touching_.end(), p)) out.push_back(eventOf(p, true));
  // now_ gets the old list only for its storage; collect() clears it before use.
  touching_.swap(now_);
}

void ContactTracker::remove(const Collider* c, std::vector<ContactEvent>& out) {
  std::erase_if(touching_, [&](const Pair& p) {
    if (p.a != c && p.b != c) return false;
    out.push_back(eventOf(p, false));
    return true;
  });
}

}  // namespace furrow
