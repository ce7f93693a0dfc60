/*
 * Fills the caller's list with the cameras or canvases held here, lowest depth or sortOrder first;
 * the held lists keep their own order.
 */
#include "platform/media/render/RenderWorld.h"

#include "platform/media/render/Camera.h"
#include "platform/media/ui/Canvas.h"

namespace furrow {

void RenderWorld::camerasInDrawOrder(std::vector<Camera*>& out) const {
  out.assign(cameras.items().begin(), cameras.items().end());
  // Stable, so cameras of equal depth stay in the order items() gives them.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderWorld::canvasesInDrawOrder(std::vector<Canvas*>& out) const {
  out.assign(canvases.items().begin(), canvases.items().end());
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace furrow
