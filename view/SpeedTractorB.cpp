/*
 * Drives a second needle through its own static pointer, sharing needleAngle with the first gauge.
 */
#include "view/SpeedTractorB.h"

#include "platform/math/Math.h"
#include "platform/scene/Node.h"
#include "view/SpeedTractor.h"

namespace furrow {

SpeedTractorB::~SpeedTractorB() {
  if (thisSpeedB == this) thisSpeedB = nullptr;
}

void SpeedTractorB::start() {
  thisSpeedB = this;
}

void SpeedTractorB::ShowSpeedB(float speed, float min, float max) {
  if (!thisSpeedB) return;
  // Halfway up the scale gives -64.32 + 105.02 * 0.5 = -11.81 degrees.
  thisSpeedB->node().setEulerAngles({0, 0, needleAngle(speed, min, max, minSpeedB, maxSpeedB)});
}

}  // namespace furrow
