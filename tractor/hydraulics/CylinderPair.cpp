#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"

namespace furrow {

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  // Hidden rams (a tool not fitted) are aimed when they show again, in that frame's late step.
  if (!a->activeInHierarchy() && !b->activeInHierarchy()) return;
  a->lookAt(b->position(), a->up());
  b->lookAt(a->position(), b->up());
}

}  // namespace furrow
