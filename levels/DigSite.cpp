/*
 * Adds frame time to dug while the tool is inside, capped at digTime; reaching the cap ends the
 * counting, so done is switched on once.
 */
#include "levels/DigSite.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

void DigSite::start() {
  // Read before show() flattens the heap, or its full height would be taken as 0.01.
  if (heap) heapHeight = heap->localScale().y;
  show();
}

void DigSite::frameStep() {
  if (!tool || dug >= digTime) return;
  const Vec3 at = tool->position(), here = node().position();
  // Distance ignores height, and depth is compared with world y, not with the site's own height.
  const bool inside = std::hypot(at.x - here.x, at.z - here.z) <= radius && at.y < depth;
  if (!inside) return;
  dug = std::min(digTime, dug + scene().time().deltaTime());
  if (dug >= digTime && done) done->setActive(true);
  show();
}

void DigSite::show() {
  const float p = std::clamp(progress(), 0.0f, 1.0f);
  if (heap) {
    const Vec3 s = heap->localScale();
    heap->setLocalScale(Vec3(s.x, std::max(0.01f, heapHeight * p), s.z));
  }
  if (counter)
    counter->text = "Dug: " + std::to_string(static_cast<int>(std::lround(p * 100))) + "%";
}

}  // namespace furrow
