#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"

namespace furrow {

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  a->lookAt(b->position(), a->up());
  b->lookAt(a->position(), b->up());
}

}  // namespace furrow
