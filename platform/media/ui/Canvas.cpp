/*
 * Fits referenceSize to the RenderWorld's safeArea, worked out anew on each call.
 */
#include "platform/media/ui/Canvas.h"

namespace furrow {

CanvasFit Canvas::fit() const {
  return fitCanvas(referenceSize, engine().service<RenderWorld>().safeArea);
}

}  // namespace furrow
