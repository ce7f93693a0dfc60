#include "tractor/hydraulics/CylinderPair.h"

#include "platform/scene/Node.h"

namespace furrow {

void aimCylinderPair(Node* a, Node* b) {
  if (!a || !b) return;
  if (a->activeInHierarchy()) a->lookAt(b->position(), a->up());
  if (b->activeInHierarchy()) b->lookAt(a->position(), b->up());
}

}  // namespace furrow
