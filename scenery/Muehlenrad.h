#pragma once
// A mill wheel turning about its own z axis at the mill's fixed pace of 50 degrees per second.
// Like the wind wheel it owns its whole local rotation; the mill house gives it its heading.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Muehlenrad : public Component {
 public:
  static constexpr const char* kTypeName = "Muehlenrad";
  static constexpr float kSpeed = 50;  // degrees per second

  void start() override;
  void frameStep() override;

  float currentAngle() const { return zrot; }

  template <class V>
  void fields(V& v) {
    v("zrot", zrot, kState);
  }

 private:
  float zrot = 0;  // the wheel's angle about z, degrees; accumulates without wrapping
};

}  // namespace furrow
