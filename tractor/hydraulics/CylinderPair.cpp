#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/BodyFrame.h"

namespace furrow {

namespace {

// The world's aim of the halves shown (`shownA`, `shownB`).
void aimShownInWorld(Node& a, Node& b, bool shownA, bool shownB) {
  if (shownA) a.lookAt(b.position(), a.up());
  if (shownB) b.lookAt(a.position(), b.up());
}

}  // namespace

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  aimShownInWorld(*a, *b, a->activeInHierarchy(), b->activeInHierarchy());
}

namespace {

// Node::lookAt in a frame whose world scale is `scale` on every axis: the direction and the up
// hint turn with the frame, so the turn relative to the frame is the same.
void lookAtInFrame(Node& n, const FramePlace& place, Vec3 target, float scale) {
  const Vec3 dir = target - place.origin;
  if (glm::dot(dir, dir) * (scale * scale) < 1e-12f) return;
  n.setLocalRotation(glm::inverse(place.parentRotation) * lookRotation(dir, place.rotation * kUp));
}

// The pair aimed in the frame of the node holding both (the halves shown, `shownA` and `shownB`,
// turn); false when that cannot be done (a holder scaled unevenly), and nothing is written.
bool aimInFrame(Node& a, Node& b, const Node& under, bool shownA, bool shownB) {
  const float scale = frameScale(under);
  FramePlace placeA, placeB;
  if (scale == 0 || !placeInFrame(a, under, placeA) || !placeInFrame(b, under, placeB))
    return false;
  if (shownA) lookAtInFrame(a, placeA, placeB.origin, scale);
  if (shownB) lookAtInFrame(b, placeB, placeA.origin, scale);
  return true;
}

// The nearest node holding both, each counted as holding itself; null when they share no parent.
const Node* nearestHolder(const Node* a, const Node* b) {
  for (const Node* p = a; p; p = p->parent())
    for (const Node* q = b; q; q = q->parent())
      if (p == q) return p;
  return nullptr;
}

// The moves of `n` and its parents below `under` (all of them when it is null): the difference of
// their transform versions, summed without walking on above the holder.
uint64_t movesBelow(const Node* n, const Node* under) {
  uint64_t v = 0;
  for (; n != under; n = n->parent()) v += n->ownMoves();
  return v;
}

}  // namespace

// A node's transform version sums its own moves and its parents', so the moves below the holder
// count alone what turns the aim; they only ever grow (reparenting included).
Ram::Aimed Ram::seen(const Node* under, bool shownA, bool shownB) const {
  return {.under = under,
          .moves = movesBelow(a, under) + movesBelow(b, under),
          .shownA = shownA,
          .shownB = shownB,
          .valid = true};
}

void Ram::aim(const Scene& scene) {
  if (!a || !b) return;
  const uint64_t changes = scene.hierarchyChanges();
  if (!hanging.valid || hanging.changes != changes || hanging.a != a || hanging.b != b)
    hanging = {.a = a,
               .b = b,
               .under = nearestHolder(a, b),
               .changes = changes,
               .shownA = a->activeInHierarchy(),
               .shownB = b->activeInHierarchy(),
               .valid = true};
  // Both halves hidden (the rams of implements not on): an aim would turn neither. Once either
  // half is shown again it differs from what is recorded here and aims.
  if (!hanging.shownA && !hanging.shownB) {
    last.shownA = last.shownB = false;
    return;
  }
  const Node* under = hanging.under;
  // A half that holds the other turns it as it aims: that pair aims every time, as it always has.
  const bool nested = under == a || under == b;
  if (!nested && seen(under, hanging.shownA, hanging.shownB) == last) return;
  // Apart, the halves are aimed in their holder's frame: no world values worked out on the way.
  const bool shownA = hanging.shownA, shownB = hanging.shownB;
  if (nested || !under || !aimInFrame(*a, *b, *under, shownA, shownB))
    aimShownInWorld(*a, *b, shownA, shownB);
  last = seen(under, shownA, shownB);
}

}  // namespace furrow
