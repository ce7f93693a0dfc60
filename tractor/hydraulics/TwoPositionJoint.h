#pragma once
// The two-position joint: a node sent to one of two orientations by a toggle, gliding there over
// the following frames (lift arms, the trailer lid, the dashboard needles, which may be UI
// images: only the node's local rotation is touched). As with the clamped joint, machines keep
// the fields under their own names and make a view where they use it:
//
//   TwoPositionJoint rearArm() {
//     return {.node = my_object, .target = tRotation, .swingAngle = angelFB_A,
//             .axis = kSwingAxisLift, .smoothing = smooth};
//   }
//   void start() override { rearArm().start(); rearLink().start(); }
//   void LiftBackControl() { toggleIf(c, b, {rearArm(), rearLink()}); }
//   void lateStep() override {
//     const float dt = scene().time().deltaTime();
//     rearArm().glide(dt);
//     rearLink().glide(dt);
//   }
//
// Several joints may share one position flag (the rear lift's two members), so the flag is
// handled by toggle()/toggleIf() and not by the joint itself.

#include <initializer_list>

#include "platform/math/Math.h"

namespace furrow {

class Node;

// Swing axes, in the node's own frame.
inline const Vec3 kSwingAxisLift{-1, 0, 0};   // lift arms and lids
inline const Vec3 kSwingAxisNeedle{0, 0, 1};  // gauge needles
inline constexpr float kDefaultSmoothing = 0.3f;

struct TwoPositionJoint {
  Node* node;        // the node that glides; a missing node is left alone
  Quat& target;      // the orientation the node glides toward: the machine's run-time state
  float swingAngle;  // degrees between the two positions
  Vec3 axis;         // swing axis in the node's own frame
  float smoothing = kDefaultSmoothing;  // per frame the node covers smoothing x 10 x frame time
                                        // of its remaining way (clamped to all of it)

  // Target := the node's current local rotation (its authored pose).
  void start() const;
  // Target turned by +swingAngle about the axis, in the node's frame (the trailer's kapakac).
  void swingOut() const;
  // Target turned by -swingAngle (the trailer's kapakkapat).
  void swingBack() const;
  // One frame (of `frameTime` seconds, the machine's) of the exponential approach toward the
  // target; it never overshoots. The machine passes the time in: reading it through the node
  // would touch a cache line of the node that nothing else of a frame reads.
  void glide(float frameTime) const;
};

// With the flag true every joint swings out and the flag becomes false; otherwise they swing
// back and it becomes true. Toggling twice before the glide ends returns the target to where
// it was, and the node turns back from wherever it is.
void toggle(bool& position, std::initializer_list<TwoPositionJoint> joints);

// A toggle that only acts while `allowed` holds (the tractor's lifts, by control mode); when it
// does not, targets and flag stay as they are.
inline void toggleIf(bool allowed, bool& position, std::initializer_list<TwoPositionJoint> joints) {
  if (allowed) toggle(position, joints);
}

}  // namespace furrow
