/*
 * Measures the trailer's distance and heading error each frame and adds up the time both stay in
 * tolerance. Once parked is set, measuring ends and the last status text stays.
 */
#include "levels/TrailerBay.h"

#include <cmath>
#include <cstdio>

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

float TrailerBay::headingDifference(float ax, float az, float bx, float bz) {
  const float a = std::atan2(ax, az), b = std::atan2(bx, bz);
  float d = std::fabs(a - b) * 180.0f / 3.14159265f;
  // Takes the short way round: headings of 170 and -170 differ by 340, which becomes 20.
  if (d > 180) d = 360 - d;
  return d;
}

void TrailerBay::frameStep() {
  if (!trailer || parked) return;
  const Vec3 here = node().position(), there = trailer->position();
  distance = std::hypot(there.x - here.x, there.z - here.z);
  const Vec3 want = node().forward(), have = trailer->forward();
  angle = headingDifference(have.x, have.z, want.x, want.z);
  // Facing the bay's back counts as straight, so 175 becomes 5.
  if (eitherWay) angle = std::fmin(angle, 180 - angle);
  const bool inPlace = distance <= tolerance && angle <= maxAngle;
  // A single frame out of tolerance starts the hold again from zero.
  parkedFor = inPlace ? parkedFor + scene().time().deltaTime() : 0;
  if (parkedFor >= holdTime) {
    parked = true;
    if (finish) finish->setActive(true);
  }
  if (!status) return;
  char line[96];
  if (parked)
    std::snprintf(line, sizeof line, "Bay: parked!");
  else if (inPlace)
    std::snprintf(line, sizeof line, "Bay: hold still...");
  else
    std::snprintf(line, sizeof line, "Bay: %.1f m, %.0f deg", distance, angle);
  status->text = line;
}

}  // namespace furrow
