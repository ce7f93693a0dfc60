#pragma once
// DialScale: a speedometer's face. At start it draws the graduations of its dial in km/h as
// child nodes (a tick every `stepKmh`, a longer one with its number every `labelKmh`), each
// where the needle points at that speed, so the dial reads the speed the needle is fed whatever
// the sweep of the needle. The needle's sweep is given as for the gauges: `lowAngle` at 0,
// `highAngle` at `fullScale` metres a second, degrees counter-clockwise from straight up.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class DialScale : public Component {
 public:
  static constexpr const char* kTypeName = "DialScale";

  float lowAngle = 67.7f;    // needle angle at 0, degrees
  float highAngle = -23.3f;  // needle angle at fullScale and above, degrees
  float fullScale = 29;      // metres a second at highAngle (the controller's scale top)
  float stepKmh = 10;        // km/h between two ticks
  float labelKmh = 20;       // km/h between two numbered ticks
  float radius = 74;         // canvas units from the dial's centre to the ticks' outer ends
  Vec4 color{0.92f, 0.92f, 0.92f, 1};  // RGBA of ticks and numbers

  template <class V>
  void fields(V& v) {
    v("lowAngle", lowAngle);
    v("highAngle", highAngle);
    v("fullScale", fullScale);
    v("stepKmh", stepKmh);
    v("labelKmh", labelKmh);
    v("radius", radius);
    v("color", color);
  }

  void start() override;

  // Where the needle points at `kmh`, degrees counter-clockwise from straight up.
  float angleFor(float kmh) const;
};

}  // namespace furrow
