#pragma once
// A tyre's grip as a function of its slip: rises from (0, 0) to the extremum with zero slope
// there, falls smoothly to the asymptote, and stays flat beyond. stiffness scales the whole
// curve (wet grass, ice). The result is a friction coefficient for the wheel's normal load.

namespace furrow {

struct FrictionCurve {
  float extremumSlip = 0.4f;    // slip of the greatest grip
  float extremumValue = 1.0f;   // the greatest grip (friction coefficient)
  float asymptoteSlip = 0.8f;   // slip from which grip stays at asymptoteValue
  float asymptoteValue = 0.5f;  // grip of a fully sliding tyre
  float stiffness = 1.0f;       // multiplies the curve; 0 is no grip at all

  // Grip at `slip` (either sign), stiffness included; never negative.
  float evaluate(float slip) const;
  // Grip of a tyre that is not sliding: the extremum, stiffness included.
  float staticGrip() const { return extremumValue * stiffness; }

  template <class V>
  void fields(V& v) {
    v("extremumSlip", extremumSlip);
    v("extremumValue", extremumValue);
    v("asymptoteSlip", asymptoteSlip);
    v("asymptoteValue", asymptoteValue);
    v("stiffness", stiffness);
  }
};

}  // namespace furrow
