/*
 * Builds joint angles up from speed times frame time and writes them to the nodes; the stored
 * angles, never read back while stepping, carry the pose between frames.
 */
#include "tractor/hydraulics/ClampedJoint.h"

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {
float frameTime(const Node& node) {
  return node.scene().time().deltaTime();
}
}  // namespace

void turnClamped(Vec3& angles, RotAxis axis, float delta, float lo, float hi) {
  const int i = static_cast<int>(axis);
  if (i < 0 || i > 2) return;
  angles[i] = clamp(angles[i] + delta, lo, hi);
}

void ClampedJoint::initFromNode() const {
  if (node) angles = node->localEulerAngles();
}

void ClampedJoint::step() const {
  if (enabled && !*enabled) return;
  if (!node) return;
  // At 30 degrees per second a 0.02 s frame gives 0.6, so an angle of 44.8 with a maximum of 45
  // stops at 45.
  const float d = speed * frameTime(*node);
  turnClamped(angles, axis, increasing ? d : -d, minValue, maxValue);
  node->setLocalEulerAngles(angles);
}

void MirroredJointPair::step() const {
  // Either half can supply the frame time, so a missing half's angles still advance.
  Node* timeSource = left ? left : right;
  if (!timeSource) return;
  const float d = speed * frameTime(*timeSource);
  turnClamped(leftAngles, axis, increasing ? d : -d, minLeft, maxLeft);
  turnClamped(rightAngles, axis, increasing ? -d : d, minRight, maxRight);
  if (left) left->setLocalEulerAngles(leftAngles);
  if (right) right->setLocalEulerAngles(rightAngles);
}

}  // namespace furrow
