#pragma once
// The clamped joint: a node turned about one of its Euler axes by an angle the player builds up
// while holding keys, kept between two limits. Machines keep the joint's settings and state in
// their own fields, under the names their scenes use (Trailer_5 shares one speed and one pair of
// direction keys among five joints), and make a ClampedJoint where they use it, as a view over
// those fields:
//
//   ClampedJoint forkTilt() {
//     return {.node = Arrow_Rotate, .axis = myRotAxis, .speed = Arrow_RotateSpeed,
//             .minValue = minValue, .maxValue = maxValue, .angles = myRotation,
//             .increasing = arronRot, .enabled = &Arrow_RotC};
//   }
//   void start() override { forkTilt().initFromNode(); }
//   void Arrow_Rot() { forkTilt().step(); }
//   void frameStep() override {
//     forkTilt().keyPair(scene().input(), Arrow_Rotate_keyA, Arrow_Rotate_keyB,
//                        Arrow_Rotate_keyA_B);
//   }
//
// Settings (node, axis, speed, limits) are copied into the view; the angles and the direction
// flag are referenced, so steps land in the machine's own state. Nothing here allocates.

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "tractor/hydraulics/KeyPair.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

// Adds `delta` to the component of `angles` that `axis` names and clamps it to [lo, hi], lower
// bound first: with lo > hi the result is lo when below lo and hi otherwise. An axis other
// than 0, 1 or 2 leaves the angles as they are.
void turnClamped(Vec3& angles, RotAxis axis, float delta, float lo, float hi);

struct ClampedJoint {
  Node* node;        // written on every step that runs; a missing node makes steps do nothing
  RotAxis axis;      // the Euler component that moves
  float speed;       // degrees per second while the keys are held
  float minValue;    // degrees
  float maxValue;    // degrees
  Vec3& angles;      // the joint's Euler angles, degrees: the machine's run-time state
  bool& increasing;  // direction flag: true = the next step makes the angle grow
  const bool* enabled = nullptr;  // when set and false, steps do nothing (the tractor's forks)

  // Angles := the node's local Euler angles, each in [0, 360). Joints that start from zero
  // simply keep their (0, 0, 0).
  void initFromNode() const;
  // One frame's movement in the direction the flag holds now, then the node's local rotation is
  // rewritten from the angles, also when the clamp held the angle still.
  void step() const;
  // The key pair: step, then store the chosen direction (see KeyPair.h). A disabled joint does
  // not move but still follows the keys with its flag.
  void keyPair(const Input& input, Key keyA, Key keyB, Key select) const {
    driveByKeyPair(input, keyA, keyB, select, increasing, [this] { step(); });
  }
};

// Two halves that one select key moves in opposite senses (Trailer_5's Arrow_Rot_5, the
// backhoe's end pair): with the flag true the left half's angle grows and the right half's
// falls. Each half is clamped to its own limits, so one may stop while the other goes on.
struct MirroredJointPair {
  Node* left;         // the left half's node; a missing node is not written
  Node* right;        // the right half's node; a missing node is not written
  RotAxis axis;       // the Euler component that moves, both halves
  float speed;        // degrees per second, both halves
  float minLeft;      // the left half's lower limit, degrees
  float maxLeft;      // the left half's upper limit, degrees
  float minRight;     // the right half's lower limit, degrees
  float maxRight;     // the right half's upper limit, degrees
  Vec3& leftAngles;   // the left half's Euler angles, degrees: the machine's state
  Vec3& rightAngles;  // the right half's Euler angles, degrees: the machine's state
  bool& increasing;   // true: the left half grows, the right half falls

  // Both halves move, then the left node is written, then the right one.
  void step() const;
  void keyPair(const Input& input, Key keyA, Key keyB, Key select) const {
    driveByKeyPair(input, keyA, keyB, select, increasing, [this] { step(); });
  }
};

}  // namespace furrow
