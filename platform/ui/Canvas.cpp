/*
 * Fits a canvas to the safe area afresh on each call, and lists canvases for drawing.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace furrow {

CanvasFit Canvas::fit() const {
  return fitCanvas(referenceSize, engine().service<RenderWorld>().safeArea);
}

void canvasesInDrawOrder(const RenderWorld& world, std::vector<Canvas*>& out) {
  out.assign(world.canvases.items().begin(), world.canvases.items().end());
  // Stable, so canvases of equal sortOrder keep their order in the world's list.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

}  // namespace furrow
