#include "platform/media/render/RenderWorld.h"

#include "platform/media/render/Camera.h"
#include "platform/media/ui/Canvas.h"

namespace furrow {

std::vector<Camera*> RenderWorld::camerasInDrawOrder() const {
  std::vector<Camera*> out = cameras.items();
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

std::vector<Canvas*> RenderWorld::canvasesInDrawOrder() const {
  std::vector<Canvas*> out = canvases.items();
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace furrow
