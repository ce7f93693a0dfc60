#pragma once
// A key event of one frame (went down, went up) that must reach exactly one physics step, while
// key state is per frame and physics steps run zero, one or several times between two frames:
// the first physics step of the frame takes the event; a frame without a physics step leaves it
// pending, and the next physics step, in whatever frame, takes it then.
//
//   physicsStep():  if (latch.take(input.getKeyUp(k), frame)) ...
//   frameStep():    latch.carry(input.getKeyUp(k), frame);  // after the frame's physics steps

#include <cstdint>

namespace furrow {

struct PhysicsKeyLatch {
  bool pending = false;                // an event no physics step has taken yet
  uint64_t takenFrame = ~uint64_t{0};  // the frame whose event a physics step took

  // In a physics step: true once for this frame's event, or for one left pending.
  bool take(bool eventThisFrame, uint64_t frame) {
    const bool fresh = eventThisFrame && takenFrame != frame;
    if (eventThisFrame) takenFrame = frame;
    const bool taken = pending || fresh;
    pending = false;
    return taken;
  }
  // In the frame step: this frame's event, if no physics step took it, waits for the next.
  void carry(bool eventThisFrame, uint64_t frame) {
    if (eventThisFrame && takenFrame != frame) pending = true;
  }
};

}  // namespace furrow
