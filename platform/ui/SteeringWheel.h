#pragma once
// SteeringWheel: an on-screen wheel the thumb drags sideways to steer. While its button is held
// the "Horizontal" axis follows the finger's offset from the wheel's centre (full lock at the
// wheel's rim); let go, the wheel springs back to straight. The rim node turns with it.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class SteeringWheel : public Component {
 public:
  static constexpr const char* kTypeName = "SteeringWheel";

  Node* rim = nullptr;    // turned with the wheel; none: nothing turns
  float lockAngle = 120;  // rim's turn at full lock, degrees
  float springBack = 4;   // how fast it returns to straight once let go, full locks per second
  float reach = 0.5f;     // offset for full lock, in wheel widths from the centre

  float turn() const { return turn_; }
  void frameStep() override;
  void onDisable() override;

  template <class V>
  void fields(V& v) {
    v("rim", rim, kOptional);
    v("lockAngle", lockAngle);
    v("springBack", springBack);
    v("reach", reach);
    v("turn", turn_, kState);
  }

 private:
  float turn_ = 0;         // -1 full left .. 1 full right
  bool steering_ = false;  // the axis is ours until the wheel is straight and let go
};

}  // namespace furrow
