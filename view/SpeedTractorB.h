#pragma once
// Tractor B's speedometer needle: the same gauge as tractor A's, on B's own dial, which turns
// the other way. It has its own class-wide registration, so both dials can be fed every frame.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class SpeedTractorB : public Component {
 public:
  static constexpr const char* kTypeName = "SpeedTractorB";
  static constexpr float minSpeedB = -64.32f;  // needle angle at the low end, degrees
  static constexpr float maxSpeedB = 40.7f;    // at the high end: the needle turns anticlockwise

  ~SpeedTractorB() override;
  void start() override;

  static void ShowSpeedB(float speed, float min, float max);
  static SpeedTractorB* registered() { return thisSpeedB; }

  template <class V>
  void fields(V&) {}
  template <class V>
  static void classOps(V& v) {
    v("ShowSpeedB", &SpeedTractorB::ShowSpeedB);
  }

 private:
  // The one exception to "no globals", as for tractor A's needle (see SpeedTractor.h).
  static inline SpeedTractorB* thisSpeedB = nullptr;
};

}  // namespace furrow
