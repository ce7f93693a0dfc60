#pragma once
// Internal: turns Bullet's contact manifolds into begin and end events per pair of colliders.
// After each step the set of touching pairs (a point at distance <= 0) is compared with the
// previous step's; pairs are keyed and ordered by collider id, so events come in a fixed order.

#include <cstddef>
#include <cstdint>
#include <vector>

class btCollisionDispatcher;

namespace furrow {

class Collider;

struct ContactEvent {
  Collider* a = nullptr;  // the pair, a created before b
  Collider* b = nullptr;
  bool trigger = false;  // one side pushes nothing
  bool begin = false;    // false: the contact ended
};

class ContactTracker {
 public:
  // Reads the touching pairs after a step; appends ends, then begins, each in id order.
  void update(btCollisionDispatcher& dispatcher, std::vector<ContactEvent>& out);
  // `c` leaves the world: appends an end for each of its contacts and forgets them.
  void remove(const Collider* c, std::vector<ContactEvent>& out);
  size_t touchingCount() const { return touching_.size(); }

 private:
  struct Pair {
    uint64_t idA, idB;
    Collider* a;
    Collider* b;
    bool trigger;
    bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
  };
  void collect(btCollisionDispatcher& dispatcher);
  static ContactEvent eventOf(const Pair& p, bool begin) { return {p.a, p.b, p.trigger, begin}; }
  std::vector<Pair> touching_;
  std::vector<Pair> now_;
};

}  // namespace furrow
