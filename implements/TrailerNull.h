#pragma once
// The plain trailer: nothing but its running gear. It rolls behind the tractor, spins its wheels
// and brakes with the tractor's brake key; tractor switching leaves it alone.

#include "implements/RunningGear.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class TrailerNull : public Component {
 public:
  static constexpr const char* kTypeName = "TrailerNull";

  RunningGear gear;  // rbT, centerOffMass, wheelTransform, wheelCollider, BraceT, rotationValues

  void start() override;
  void frameStep() override;
  void physicsStep() override;

  // Places and spins the wheel nodes for this frame.
  void WheelTrailer();

  template <class V>
  void fields(V& v) {
    gear.reflectHead(v);
    gear.reflectTail(v);
    v.op("WheelTrailer", &TrailerNull::WheelTrailer);
  }
};

}  // namespace furrow
