#include "scenery/FreeflightCamera.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {
constexpr int kRightMouseButton = 1;
}

void FreeflightCamera::start() {
  // A camera with a body (to bump into things) must not be spun by what it bumps into.
  if (auto* body = node().getComponent<RigidBody>()) body->freezeRotation(true);
}

void FreeflightCamera::physicsStep() {
  changeSpeed();
  if (scene().input().getMouseButton(kRightMouseButton)) look();
  fly(scene().time().deltaTime());
}

void FreeflightCamera::changeSpeed() {
  const Input& in = scene().input();
  if (in.getKeyDown(Key::Keypad8)) speedNormal += kSpeedStep;
  if (in.getKeyDown(Key::Keypad5)) speedNormal -= kSpeedStep;
  if (speedNormal < 0) speedNormal = 0;
}

void FreeflightCamera::look() {
  const Input& in = scene().input();
  // Yaw continues from the node's heading; pitch is our own, so it never drifts through the
  // Euler read-back at the poles.
  float yaw = node().localEulerAngles().y + in.getAxis(Axis::MouseX) * mouseSensitivityX;
  rotY = std::clamp(rotY + in.getAxis(Axis::MouseY) * mouseSensitivityY, -kPitchLimit, kPitchLimit);
  node().setLocalEulerAngles(Vec3(-rotY, yaw, 0));
}

void FreeflightCamera::fly(float dt) {
  const Input& in = scene().input();
  float v = in.getAxis(Axis::Vertical);
  float h = in.getAxis(Axis::Horizontal);
  if (v == 0 && h == 0) return;
  float speed = in.getKey(Key::LeftShift) ? speedFast : speedNormal;
  // Along the camera's own axes, in its parent's space.
  Vec3 step(h * speed * dt, 0, v * speed * dt);
  node().setLocalPosition(node().localPosition() + node().localRotation() * step);
}

}  // namespace furrow
