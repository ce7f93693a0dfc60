#pragma once
// Tractor A's speedometer needle. The tractor controller feeds the gauge every frame through the
// class-wide ShowSpeed, so it needs no reference to the dashboard: the needle that started last
// is the one that turns. A needle that goes away with its scene takes its registration with it,
// and with no needle registered a call does nothing.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class SpeedTractor : public Component {
 public:
  static constexpr const char* kTypeName = "SpeedTractor";
  static constexpr float minSpeed = 67.7f;   // needle angle at the low end of the scale, degrees
  static constexpr float maxSpeed = -23.3f;  // at the high end: the needle turns clockwise

  ~SpeedTractor() override;
  void start() override;

  // Turns the registered needle for `speed` on the scale [min, max] (units per second).
  static void ShowSpeed(float speed, float min, float max);
  // The registered needle, or null.
  static SpeedTractor* registered() { return thisSpeed; }

  template <class V>
  void fields(V&) {}
  template <class V>
  static void classOps(V& v) {
    v("ShowSpeed", &SpeedTractor::ShowSpeed);
  }

 private:
  // The one exception to "no globals": the controller drives whichever needle is on screen
  // without holding a reference to it, as the dashboards are swapped with the tractors. It only
  // ever points at a live gauge (the destructor clears it).
  static inline SpeedTractor* thisSpeed = nullptr;
};

// Where a needle points for `speed` on the scale [min, max]: from `lowAngle` at min to
// `highAngle` at max and beyond; a scale without width stays at the low end.
float needleAngle(float speed, float min, float max, float lowAngle, float highAngle);

}  // namespace furrow
