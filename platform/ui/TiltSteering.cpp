#include "platform/ui/TiltSteering.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Scene.h"

namespace furrow {

float TiltSteering::tilt() const {
  const std::optional<Vec3> g = scene().input().accelerometer();
  if (!g || (g->x == 0 && g->y == 0)) return 0;
  // Landscape with the top of the phone to the left: gravity points along the device's -x; a
  // clockwise turn tips it toward +y.
  return glm::degrees(std::atan2(g->y, -g->x));
}

void TiltSteering::Calibrate() {
  calibration = tilt();
}

void TiltSteering::frameStep() {
  if (!scene().input().accelerometer()) return;
  const float off = tilt() - calibration;
  steer_ = std::abs(off) < deadZone ? 0 : clamp(off / std::max(maxTilt, 1.0f), -1.0f, 1.0f);
  scene().input().setTouchAxis(Axis::Horizontal, steer_);
  steering_ = true;
}

void TiltSteering::onDisable() {
  if (steering_) scene().input().setTouchAxis(Axis::Horizontal, std::nullopt);
  steering_ = false;
  steer_ = 0;
}

}  // namespace furrow
