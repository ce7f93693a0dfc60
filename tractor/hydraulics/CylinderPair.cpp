#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"
#include "tractor/hydraulics/BodyFrame.h"

namespace furrow {

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  if (a->activeInHierarchy()) a->lookAt(b->position(), a->up());
  if (b->activeInHierarchy()) b->lookAt(a->position(), b->up());
}

namespace {

// Node::lookAt in a frame whose world scale is `scale` on every axis: the direction and the up
// hint turn with the frame, so the turn relative to the frame is the same.
void lookAtInFrame(Node& n, const FramePlace& place, Vec3 target, float scale) {
  const Vec3 dir = target - place.origin;
  if (glm::dot(dir, dir) * (scale * scale) < 1e-12f) return;
  n.setLocalRotation(glm::inverse(place.parentRotation) * lookRotation(dir, place.rotation * kUp));
}

// The pair aimed in the frame of the node holding both; false when that cannot be done (a
// holder scaled unevenly), and nothing is written.
bool aimInFrame(Node& a, Node& b, const Node& under) {
  const float scale = frameScale(under);
  FramePlace placeA, placeB;
  if (scale == 0 || !placeInFrame(a, under, placeA) || !placeInFrame(b, under, placeB))
    return false;
  if (a.activeInHierarchy()) lookAtInFrame(a, placeA, placeB.origin, scale);
  if (b.activeInHierarchy()) lookAtInFrame(b, placeB, placeA.origin, scale);
  return true;
}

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
  // Apart, the halves are aimed in their holder's frame: no world values worked out on the way.
  if (nested || !under || !aimInFrame(*a, *b, *under)) aimCylinderPair(a, b);
  last = seen(under);
}

}  // namespace furrow
