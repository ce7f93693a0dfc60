/*
 * Each late step places the camera from the accumulated yaw and pitch before it reads the wheel
 * and the freeze key, so a scroll or a Right Shift press first shows in the next frame's orbit.
 */
#include "view/CameraTractor.h"

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

float CameraTractor::ClampAngle(float angle, float min, float max) {
  // Only one turn comes off: 370 becomes 10, but 725 becomes 365 and then ends at max.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return clamp(angle, min, max);
}

void CameraTractor::lateStep() {
  if (target_Car) orbit();
  zoom();
  freeze();
}

void CameraTractor::orbit() {
  const Input& input = scene().input();
  x += input.getAxis(Axis::MouseX) * xSpeed * kDragFactor;
  y -= input.getAxis(Axis::MouseY) * ySpeed * kDragFactor;
  y = ClampAngle(y, yMinLi, yMaxLi);
  const Quat orientation = fromEuler(y, x, 0);
  // Stepping back along the new orientation's own z axis keeps the target on the line of sight.
  const Vec3 position = target_Car->position() + orientation * Vec3(0, 0, -distance);
  node().setRotation(orientation);
  node().setPosition(position);
}

void CameraTractor::zoom() {
  const float scroll = scene().input().getAxis(Axis::MouseScrollWheel);
  if (scroll > 0)
    distance -= 1;
  else if (scroll < 0)
    distance += 1;
}

// Releasing restores the fixed speeds, not whatever they were before.
void CameraTractor::freeze() {
  const Input& input = scene().input();
  if (input.getKeyDown(Key::RightShift)) {
    xSpeed = 0;
    ySpeed = 0;
  } else if (input.getKeyUp(Key::RightShift)) {
    xSpeed = kXSpeed;
    ySpeed = kYSpeed;
  }
}

}  // namespace furrow
