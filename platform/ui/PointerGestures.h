#pragma once
// PointerGestures: what fingers and the mouse do besides pressing on-screen buttons. A pointer
// that goes down on a button belongs to that button until it lifts (it never turns the view);
// one that goes down on free screen turns the view while it moves ("Mouse X" / "Mouse Y"), and a
// second free finger makes the pair a pinch, whose spread zooms ("Mouse ScrollWheel"). The mouse
// turns the view only while one of its buttons is held, so moving it toward a button is no drag.
// The window's SDL backend and the input script's touch events both come through here.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/PointerRouter.h"

namespace furrow {

class PointerGestures {
 public:
  static constexpr float kPinchPixelsPerNotch = 40;  // spread change that zooms one step, px

  explicit PointerGestures(PointerRouter& router) : router_(router) {}

  // `pixel` in window pixels from the top-left; events go into `out`.
  void down(int64_t pointer, Vec2 pixel, InputEvents& out);
  void move(int64_t pointer, Vec2 pixel, InputEvents& out);
  void up(int64_t pointer, InputEvents& out);
  void releaseAll();

 private:
  struct Free {
    int64_t pointer;
    Vec2 at;  // window pixels
  };
  Free* freePointer(int64_t pointer);
  float spread() const;

  PointerRouter& router_;
  std::vector<Free> free_;  // pointers down on free screen, in the order they went down
  float pinchRest_ = 0;     // spread not yet turned into zoom steps, px
};

}  // namespace furrow
