#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"

namespace furrow {

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  if (a->activeInHierarchy()) a->lookAt(b->position(), a->up());
  if (b->activeInHierarchy()) b->lookAt(a->position(), b->up());
}

namespace {

// The nearest node holding both, each counted as holding itself; null when they share no parent.
const Node* nearestHolder(const Node* a, const Node* b) {
  for (const Node* p = a; p; p = p->parent())
    for (const Node* q = b; q; q = q->parent())
      if (p == q) return p;
  return nullptr;
}

}  // namespace

// A node's transform version sums its own moves and its parents', so the difference to the
// holder's counts the moves below the holder alone; it only ever grows (reparenting included).
Ram::Aimed Ram::seen(const Node* under) const {
  const uint64_t above = under ? under->transformVersion() : 0;
  return {.under = under,
          .moves = (a->transformVersion() - above) + (b->transformVersion() - above),
          .shownA = a->activeInHierarchy(),
          .shownB = b->activeInHierarchy(),
          .valid = true};
}

void Ram::aim() {
  if (!a || !b) return;
  // Both halves hidden (the rams of implements not on): an aim would turn neither, and the
  // walk up both chains below costs a few cache misses a ram. Once either half is shown again it
  // differs from what is recorded here and aims.
  if (!a->activeInHierarchy() && !b->activeInHierarchy()) {
    last.shownA = last.shownB = false;
    return;
  }
  const Node* under = nearestHolder(a, b);
  // A half that holds the other turns it as it aims: that pair aims every time, as it always has.
  const bool nested = under == a || under == b;
  if (!nested && seen(under) == last) return;
  aimCylinderPair(a, b);
  last = seen(under);
}

}  // namespace furrow
