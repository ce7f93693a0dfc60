#include "implements/RunningGear.h"

#include <algorithm>
#include <string>

#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/BodyFrame.h"

namespace furrow {

namespace {

// The wheel keeps the collider's own plane: a towed wheel has no steering and no camber, and a
// roll read off the body's rotation would only make it wobble.
constexpr float kWheelRoll = 0;

// fromEuler(spin, 0, kWheelRoll) by the same operations on the same numbers, less working out the
// two turns by 0 degrees (each the identity, bit for bit).
static_assert(kWheelRoll == 0);
Quat spinTurn(float spinDegrees) {
  return glm::normalize(identityQuat() * angleAxis(spinDegrees, kRight) * identityQuat());
}

Vec3 scaled(Vec3 p, Vec3 s) {
  return {p.x * s.x, p.y * s.y, p.z * s.z};
}

}  // namespace

void RunningGear::start(Node& owner, const char* typeName) {
  ownBody = owner.getComponent<RigidBody>();
  const std::string who = std::string(typeName) + " '" + owner.path() + "'";
  if (!ownBody)
    owner.scene().log().write(who +
                              ": no RigidBody on the machine's node; centre of mass unchanged");
  else if (centerOffMass)
    ownBody->centerOfMass = scaled(centerOffMass->localPosition(), owner.localScale());
  // Colliders without a wheel node still roll, spin and take torque; they are just not shown.
  if (wheelTransform.size() < wheelCollider.size())
    owner.scene().log().write(who + ": " + std::to_string(wheelCollider.size()) +
                              " wheel colliders but only " + std::to_string(wheelTransform.size()) +
                              " wheel nodes; the others are not shown");
  rotationValues.assign(wheelCollider.size(), 0.0f);
}

namespace {

// The wheel node on its collider's wheel, `drop` world units down the collider's up, turned with
// the collider and spun by `spin`: worked out in the frame of the machine's node (whose world
// scale `scale` is one number on every axis), from the local transforms alone. False when the
// collider or the wheel's parent does not hang under the machine, and nothing is written.
bool placeInMachine(Node& wheelNode, const Node& collider, Vec3 center, float drop, Quat spin,
                    const Node& machine, float scale) {
  FramePlace col, wheel;
  Vec3 local;
  if (!placeInFrame(collider, center, machine, col) || !placeInFrame(wheelNode, machine, wheel))
    return false;
  const Vec3 at = col.origin - (col.rotation * kUp) * (drop / scale);
  if (!pointFromFrame(*wheelNode.parent(), at, machine, local)) return false;
  wheelNode.setLocalPosition(local);
  wheelNode.setLocalRotation(glm::inverse(wheel.parentRotation) * (col.rotation * spin));
  return true;
}

}  // namespace

void RunningGear::placeWheels(Node& owner) {
  const float k = owner.localScale().y;
  const float t = owner.scene().time().deltaTime();
  const float scale = frameScale(owner);
  const size_t n = std::min(wheelCollider.size(), rotationValues.size());
  for (size_t i = 0; i < n; ++i) {
    WheelCollider* wheel = wheelCollider[i];
    if (!wheel) continue;
    const Node& c = wheel->node();
    Node* w = i < wheelTransform.size() ? wheelTransform[i] : nullptr;
    if (w) {
      // The suspension travel the physics step found with its own ray (fully out in the air),
      // scaled with the machine like the rest of it: no second ray per wheel and frame. The spin
      // shown is the one accumulated up to the previous frame.
      const float drop = wheel->suspensionTravel() * k;
      const Quat spin = spinTurn(rotationValues[i]);
      if (scale == 0 || !placeInMachine(*w, c, wheel->center, drop, spin, owner, scale)) {
        w->setPosition(c.transformPoint(wheel->center) - c.up() * drop);
        w->setRotation(c.rotation() * spin);
      }
    }
    rotationValues[i] += wheel->rpm() * 6.0f * t;  // rev/min x 6 = degrees per second
  }
}

void RunningGear::physicsStep(const Input& input) {
  for (WheelCollider* wheel : wheelCollider)
    if (wheel) wheel->motorTorque = wheel->isGrounded() ? kRollingTorque : 0.0f;
  if (!rbT) return;
  // A release in a frame without a physics step is never seen here: the drag then stays on
  // until the key is pressed and released again.
  if (input.getKey(Key::LeftShift))
    rbT->drag = BraceT;
  else if (input.getKeyUp(Key::LeftShift))
    rbT->drag = 0;
}

}  // namespace furrow
