#pragma once
// What every workload of the rig benchmark shares: where rig i stands and what its driver does
// at each step (throttle for 16 s, then brake for 4 s, the front wheels steered a little, so the
// rigs drive in slow parallel circles that never meet).

#include <LinearMath/btVector3.h>

namespace furrow::bench {

struct RigControls {
  float motorTorque;   // N·m per driven wheel
  float brakeTorque;   // N·m per driven wheel
  float steerDegrees;  // front wheels
};

inline btVector3 rigPlace(int i, float height) {
  return btVector3(static_cast<float>(i % 8) * 14.0f, height, static_cast<float>(i / 8) * 18.0f);
}

inline RigControls rigControls(int step) {
  const bool driving = step % 1000 < 800;
  return {driving ? 600.0f : 0.0f, driving ? 0.0f : 3000.0f, 15.0f};
}

}  // namespace furrow::bench
