#pragma once
// The floor the game is measured against: the same workload in plain Bullet, with Bullet's own
// ray-cast vehicle for each tractor and trailer and a point-to-point constraint as the hitch. No
// scene graph, no components; what any game on Bullet must pay at least.

#include <memory>

#include "platform/math/Math.h"

namespace furrow::bench {

class BulletFloor {
 public:
  // `rigs` tractors (1.5 t, four wheels), each towing a 0.8 t two-wheeled trailer, on a plane.
  explicit BulletFloor(int rigs);
  ~BulletFloor();
  // One 0.02 s step; the same throttle, brake and steering pattern as the other workloads.
  void step(int stepIndex);
  // Where the first tractor is now.
  Vec3 firstTractor() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace furrow::bench
