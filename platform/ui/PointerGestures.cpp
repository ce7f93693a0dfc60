/*
 * Sorts pointers into those a button took, which the router keeps, and free ones listed here. One
 * free pointer adds its movement to pointerDelta; with two or more, the first two add scroll
 * notches instead. Down, move and up all tell the router first.
 */
#include "platform/ui/PointerGestures.h"

#include <algorithm>
#include <cmath>

namespace furrow {

PointerGestures::Free* PointerGestures::freePointer(int64_t pointer) {
  auto it =
      std::find_if(free_.begin(), free_.end(), [&](const Free& f) { return f.pointer == pointer; });
  return it == free_.end() ? nullptr : &*it;
}

float PointerGestures::spread() const {
  if (free_.size() < 2) return 0;
  return glm::length(free_[0].at - free_[1].at);
}

void PointerGestures::down(int64_t pointer, Vec2 pixel, InputEvents& out) {
  up(pointer, out);  // a lost up event must not leave a pointer stuck
  if (router_.pointerDown(pointer, pixel)) return;
  free_.push_back({pointer, pixel});
  pinchRest_ = 0;
}

void PointerGestures::move(int64_t pointer, Vec2 pixel, InputEvents& out) {
  router_.pointerMove(pointer, pixel);
  Free* f = freePointer(pointer);
  if (!f) return;
  const Vec2 delta = pixel - f->at;
  const float before = spread();
  f->at = pixel;
  if (free_.size() >= 2) {
    // A later finger zooms nothing, yet its place was updated above, since it joins the pair when
    // an earlier one lifts.
    if (f != &free_[0] && f != &free_[1]) return;
    // Spreading the fingers brings the camera nearer, as the wheel turned away does.
    pinchRest_ += spread() - before;
    // Truncation keeps the sign: a rest of 95 px gives 2 notches and leaves 15, -95 gives -2 and
    // leaves -15.
    const float notches = std::trunc(pinchRest_ / kPinchPixelsPerNotch);
    pinchRest_ -= notches * kPinchPixelsPerNotch;
    out.scroll += notches;
    return;
  }
  out.pointerDelta += Vec2(delta.x, -delta.y);  // the axes grow upward
}

void PointerGestures::up(int64_t pointer, InputEvents&) {
  router_.pointerUp(pointer);
  std::erase_if(free_, [&](const Free& f) { return f.pointer == pointer; });
  pinchRest_ = 0;
}

void PointerGestures::releaseAll() {
  router_.releaseAll();
  free_.clear();
}

}  // namespace furrow
