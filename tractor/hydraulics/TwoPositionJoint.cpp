#include "tractor/hydraulics/TwoPositionJoint.h"

#include "platform/scene/Node.h"

namespace furrow {

void TwoPositionJoint::start() const {
  if (node) target = node->localRotation();
}

// Multiplying on the right takes the axis in the node's own frame, so a lid swings about its
// hinge however the trailer body is tipped.
void TwoPositionJoint::swingOut() const {
  target = target * angleAxis(swingAngle, axis);
}

void TwoPositionJoint::swingBack() const {
  target = target * angleAxis(-swingAngle, axis);
}

void TwoPositionJoint::glide(float frameTime) const {
  if (!node) return;
  const float t = smoothing * 10.0f * frameTime;
  node->setLocalRotation(nlerp(node->localRotation(), target, t));  // nlerp clamps t to [0, 1]
}

void toggle(bool& position, std::initializer_list<TwoPositionJoint> joints) {
  for (const TwoPositionJoint& j : joints) {
    if (position)
      j.swingOut();
    else
      j.swingBack();
  }
  position = !position;
}

}  // namespace furrow
