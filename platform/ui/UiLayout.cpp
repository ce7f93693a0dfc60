#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace furrow {

Vec2 UiPlacement::pivotPointIn(const Rect& parent) const {
  return parent.min + anchor * parent.size + anchoredPosition;
}

Rect UiPlacement::rectIn(const Rect& parent) const {
  return Rect{pivotPointIn(parent) - pivot * size, size};
}

bool hitTest(const Rect& rect, Vec2 pivotPoint, float degrees, Vec2 point) {
  // Turn the point back by the element's rotation; then the plain rectangle decides.
  float a = -degrees * kDegToRad;
  Vec2 d = point - pivotPoint;
  Vec2 back{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  return rect.contains(pivotPoint + back);
}

CanvasFit fitCanvas(Vec2 referenceSize, const Rect& safeAreaPixels) {
  CanvasFit fit;
  fit.safeArea = safeAreaPixels;
  if (referenceSize.x <= 0 || referenceSize.y <= 0 || safeAreaPixels.size.x <= 0 ||
      safeAreaPixels.size.y <= 0) {
    // A minimised window: keep the reference canvas so layout still has something to work on.
    fit.canvas = Rect{{0, 0}, referenceSize};
    return fit;
  }
  fit.scale =
      std::min(safeAreaPixels.size.x / referenceSize.x, safeAreaPixels.size.y / referenceSize.y);
  fit.canvas = Rect{{0, 0}, safeAreaPixels.size / fit.scale};
  return fit;
}

Vec2 CanvasFit::toCanvas(Vec2 pixel) const {
  return Vec2{pixel.x - safeArea.min.x, safeArea.max().y - pixel.y} / scale;
}

Vec2 CanvasFit::toScreen(Vec2 canvasPoint) const {
  Vec2 p = canvasPoint * scale;
  return Vec2{safeArea.min.x + p.x, safeArea.max().y - p.y};
}

}  // namespace furrow
