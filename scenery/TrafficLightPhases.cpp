#include "scenery/TrafficLightPhases.h"

#include <cstddef>

namespace furrow::traffic_lights {

bool lampLit(int mode, Crossway_Direction direction, int lamp) {
  if (mode < 0 || mode >= kModeCount || lamp < 0 || lamp >= kLampCount) return false;
  return traffic_lights_status_table[static_cast<std::size_t>(
      mode * 6 + static_cast<int>(direction) * 3 + lamp)];
}

int firstMode(bool active, bool outOfOrder) {
  if (!active) return kDarkMode;
  return outOfOrder ? kFirstBlinkMode : kFirstNormalMode;
}

namespace {
// One mode's check: while in `from`, count at `rate`; at `limit` move on to `to` afresh.
void check(int& mode, float& counter, float dt, int from, float rate, float limit, int to) {
  if (mode != from) return;
  counter += rate * dt;
  if (counter >= limit) {
    mode = to;
    counter = 0;
  }
}
}  // namespace

void advance(int& mode, float& counter, float dt, int directionTime) {
  const float green = 2.0f * static_cast<float>(directionTime);
  check(mode, counter, dt, 0, 2, green, 1);
  check(mode, counter, dt, 1, 2, 2, 2);
  check(mode, counter, dt, 2, 2, 2, 3);
  check(mode, counter, dt, 3, 2, 2, 4);
  check(mode, counter, dt, 4, 2, green, 5);
  check(mode, counter, dt, 5, 2, 2, 6);
  check(mode, counter, dt, 6, 2, 2, 7);
  check(mode, counter, dt, 7, 2, 2, 0);
  check(mode, counter, dt, 8, 3, 2, 9);
  check(mode, counter, dt, 9, 3, 2, 8);
  // Mode 10 has no check: a dark signal stays dark.
}

}  // namespace furrow::traffic_lights
