#pragma once
// The loose load a machine carries (the `Lable` object of the tractor and of the backhoe): it
// rides along kinematic while its carrier moves faster than 0.1 units per second, is handed back
// to physics when the carrier creeps, and keeps its last state while the carrier stands exactly
// still. Run in the physics step, before the world moves.

#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"

namespace furrow {

inline constexpr float kRideAlongSpeedSquared = 0.01f;  // (units per second) squared

inline void rideAlong(RigidBody* load, const RigidBody* carrier) {
  if (!load || !carrier) return;
  const Vec3 v = carrier->velocity();
  if (glm::dot(v, v) > kRideAlongSpeedSquared)
    load->isKinematic = true;
  else if (!approxEqual(v, Vec3(0, 0, 0)))
    load->isKinematic = false;
}

}  // namespace furrow
