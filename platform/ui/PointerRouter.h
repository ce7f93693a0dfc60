#pragma once
// PointerRouter: mouse clicks and touches on the on-screen buttons. A pointer that goes down
// presses the top-most Button under it (canvases by sort order, later elements of a canvas over
// earlier ones); the same pointer going up releases that button, wherever the pointer is then.
// Each finger (and the mouse) holds its own button, so two thumbs can hold throttle and steering.
//
// A button counts where its node's Image or Text lies; a button without either, switched off,
// or on a hidden node is not pressed. A button that went away while held is not touched again.

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace furrow {

class Button;
class Canvas;
class Node;
class RenderWorld;

class PointerRouter {
 public:
  static constexpr int64_t kMouse = -1;  // the pointer id of the mouse; fingers use theirs

  explicit PointerRouter(RenderWorld& world) : world_(&world) {}

  // `pixel` in window pixels from the top-left. True when a button took the press.
  bool pointerDown(int64_t pointer, Vec2 pixel);
  void pointerUp(int64_t pointer);
  // A held pointer moved: its button learns where it is now (drags on a steering wheel).
  void pointerMove(int64_t pointer, Vec2 pixel);
  bool holds(int64_t pointer) const;
  // Releases every held button (the window lost focus).
  void releaseAll();

  // The button a press at `pixel` would take; null if none.
  Button* buttonAt(Vec2 pixel) const;

 private:
  struct Held {
    int64_t pointer;
    Button* button;
  };
  bool stillLive(const Button* button) const;

  RenderWorld* world_;
  std::vector<Held> held_;
};

}  // namespace furrow
