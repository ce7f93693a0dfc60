#include "levels/Hint.h"

#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"

namespace furrow {

void Hint::onEnable() {
  std::vector<Hint*> hints;
  for (Node* root : scene().roots()) root->getComponentsInChildren(hints);
  for (Hint* other : hints)
    if (other != this && other->node().activeInHierarchy()) other->node().setActive(false);
}

}  // namespace furrow
