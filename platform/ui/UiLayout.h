#pragma once
// The geometry of the on-screen UI, in canvas units: y up, origin at the canvas's bottom-left.
// The canvas is the reference size (1280 x 720) scaled to fit the screen's safe area; it grows
// past the reference in the direction the screen is longer, so elements anchored to an edge or a
// corner stay there on any screen shape.
//
// An element is placed inside its parent's rectangle: its anchor is a point of the parent
// (0..1 per axis; (0, 1) is the top-left corner), its pivot a point of itself (0..1 of its own
// size), and anchoredPosition the offset from the anchor to the pivot. Rotation turns it about
// its pivot (gauge needles).

#include "platform/math/Math.h"
#include "platform/render/Rect.h"

namespace furrow {

struct UiPlacement {
  Vec2 size{100, 100};
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};

  // The pivot's place in canvas units, inside `parent`.
  Vec2 pivotPointIn(const Rect& parent) const;
  // The element's rectangle before rotation.
  Rect rectIn(const Rect& parent) const;
};

// Whether `point` lies on `rect` turned by `degrees` (counter-clockwise) about `pivotPoint`.
bool hitTest(const Rect& rect, Vec2 pivotPoint, float degrees, Vec2 point);

// How a canvas of a reference size lies on a screen.
struct CanvasFit {
  float scale = 1;  // pixels per canvas unit
  Rect canvas;      // the whole canvas in canvas units, min at (0, 0)
  Rect safeArea;    // the screen part it covers, pixels, y down from the top-left

  // A screen pixel (y down, as windows and touch report it) to canvas units.
  Vec2 toCanvas(Vec2 pixel) const;
  // Canvas units to a screen pixel.
  Vec2 toScreen(Vec2 canvasPoint) const;
};

// The largest scale at which the whole reference size fits into `safeAreaPixels`.
CanvasFit fitCanvas(Vec2 referenceSize, const Rect& safeAreaPixels);

}  // namespace furrow
