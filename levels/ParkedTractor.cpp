/*
 * Sets the body's kinematic flag opposite to the controller's enabled state.
 */
#include "levels/ParkedTractor.h"

#include "platform/physics/RigidBody.h"
#include "tractor/Tractor_01.h"

namespace furrow {

void ParkedTractor::hold() {
  if (tractor && body) body->isKinematic = !tractor->enabled();
}

}  // namespace furrow
