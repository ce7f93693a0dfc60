#pragma once
// The key scheme every player-driven hydraulic uses: a direction key held together with the
// actuator's select key moves it one frame's step. The step runs first and the direction is
// stored after it, so the actuator moves the way its flag pointed before this frame: after the
// player swaps direction keys it makes one more step the old way. With both direction keys down
// the first branch wins.
//
// `keyA` is the key whose branch leaves the flag true. Machines whose joint grows with the other
// key (the backhoe's right paw and arm) pass their keys the other way round.

#include "platform/input/Input.h"

namespace furrow {

template <class Step>
void driveByKeyPair(const Input& input, Key keyA, Key keyB, Key select, bool& direction,
                    Step&& step) {
  if (!input.getKey(select)) return;
  if (input.getKey(keyA)) {
    step();
    direction = true;
  } else if (input.getKey(keyB)) {
    step();
    direction = false;
  }
}

}  // namespace furrow
