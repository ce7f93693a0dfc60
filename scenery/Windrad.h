#pragma once
// A wind wheel turning about its own z axis at a set speed. The whole local rotation is written
// every frame, so a tilted wheel gets its tilt from a parent node (the hub on the tower).

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Windrad : public Component {
 public:
  static constexpr const char* kTypeName = "Windrad";

  float speed = 80;  // degrees per second; negative turns the other way

  void start() override;
  void frameStep() override;

  float currentAngle() const { return angle; }

  template <class V>
  void fields(V& v) {
    v("speed", speed);
    v("angle", angle, kState);
  }

 private:
  float angle = 0;  // keeps growing; only each frame's step is kept below a full turn
};

}  // namespace furrow
