#pragma once
// AxisMover: a stand-in player for levels built before the tractor is placed in them. It slides
// its node over the ground along world x and z with the Horizontal and Vertical axes, on game
// time, so a frozen game holds it still. A kinematic body on the same node carries its collider
// along to the mission points, plants and the finish.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AxisMover : public Component {
 public:
  static constexpr const char* kTypeName = "AxisMover";

  float speed = 5;  // metres per second at full axis

  template <class V>
  void fields(V& v) {
    v("speed", speed);
  }

  void frameStep() override;
};

}  // namespace furrow
