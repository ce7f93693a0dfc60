/*
 * Copies the joined cameras into the caller's buffer and sorts the copy by depth, leaving the live
 * list untouched.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Camera.h"

namespace furrow {

void RenderWorld::camerasInDrawOrder(std::vector<Camera*>& out) const {
  out.assign(cameras.items().begin(), cameras.items().end());
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace furrow
