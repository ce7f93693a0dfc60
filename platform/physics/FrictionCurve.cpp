/*
 * Evaluates the grip curve as two cubic pieces and a flat tail.
 */
#include "platform/physics/FrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace furrow {

float FrictionCurve::evaluate(float slip) const {
  float v = std::fabs(slip);
  float f;
  if (extremumSlip > 0 && v < extremumSlip) {
    float a = v / extremumSlip;
    f = extremumValue * (-a * a * a + a * a + a);
  } else if (v < asymptoteSlip && asymptoteSlip > extremumSlip) {
    float a = (v - extremumSlip) / (asymptoteSlip - extremumSlip);
    // With the defaults, slip 0.6 gives a = 0.5 and f = 1 - 0.5 * 0.5 = 0.75.
    f = extremumValue + (asymptoteValue - extremumValue) * (3 * a * a - 2 * a * a * a);
  } else {
    f = v < extremumSlip ? extremumValue : asymptoteValue;
  }
  return std::max(0.0f, f * stiffness);
}

}  // namespace furrow
