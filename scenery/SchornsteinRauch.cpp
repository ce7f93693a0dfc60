#include "scenery/SchornsteinRauch.h"

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void SchornsteinRauch::awake() {
  // Two faces of an eight-sided die take the smoke away.
  if (engine().random().range(0, 8) >= 2) return;
  // Removal waits for the end of the frame; hiding it now keeps the first frame from showing a
  // puff that is about to vanish.
  node().setActive(false);
  scene().destroy(node());
}

}  // namespace furrow
