/*
 * Turns a speed into a needle angle on whichever gauge start() registered last.
 */
#include "view/SpeedTractor.h"

#include "platform/math/Math.h"
#include "platform/scene/Node.h"

namespace furrow {

float needleAngle(float speed, float min, float max, float lowAngle, float highAngle) {
  // Equal ends would divide by zero.
  const float t = max == min ? 0.0f : clamp((speed - min) / (max - min), 0.0f, 1.0f);
  return lowAngle + (highAngle - lowAngle) * t;
}

SpeedTractor::~SpeedTractor() {
  // An older gauge destroyed after a newer one started must leave the newer registration alone.
  if (thisSpeed == this) thisSpeed = nullptr;
}

void SpeedTractor::start() {
  thisSpeed = this;
}

void SpeedTractor::ShowSpeed(float speed, float min, float max) {
  if (!thisSpeed) return;
  thisSpeed->node().setEulerAngles({0, 0, needleAngle(speed, min, max, minSpeed, maxSpeed)});
}

}  // namespace furrow
