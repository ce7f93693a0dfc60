#pragma once
// A machine's shown parts worked out in the frame of a node they hang under (the machine's body,
// the nearest node holding both halves of a ram) from the local transforms on the way down, never
// through the world values. The parts a machine moves each frame (the front axle, the rams, a
// trailer's wheels) used to be read and written by world position and rotation: every read
// walked the chain of parents and worked out their world matrices, every write inverted the
// parent's, and the results were turned back into the local values the part keeps. In the
// frame of the body that round trip is a few products per level, over the parts' first cache
// lines alone, and a part whose place relative to its body has not changed is written with the
// same bits as before (so it does not count as moved).
//
// Directions carry over between the frame and the world unchanged (up to length) only when every
// scale from the frame's node up to the root is the same positive number on all three axes:
// frameScale() tells, and the callers keep their world path otherwise.

#include "platform/math/Math.h"

namespace furrow {

class Node;

// Where a node sits in a frame above it: its origin, and the rotation of its parent (the node's
// own rotation there is parentRotation * localRotation, as in the world).
struct FramePlace {
  Vec3 origin{0, 0, 0};                  // the node's origin in the frame
  Quat parentRotation = identityQuat();  // the parent's rotation relative to the frame
  Quat rotation = identityQuat();        // the node's own rotation relative to the frame
};

// The frame node's world scale when it is one positive number on every axis at every level up to
// the root; 0 when it is not.
float frameScale(const Node& frame);

// `point` given in `node`'s own frame, expressed in `frame`'s; false (out untouched) when `frame`
// is not above `node` or `node` itself.
bool pointInFrame(const Node& node, Vec3 point, const Node& frame, Vec3& out);

// Where `node` sits in `frame` (a node strictly above it); false when `frame` is not above it.
bool placeInFrame(const Node& node, const Node& frame, FramePlace& out);
// The same with `out.origin` the place of `point`, given in `node`'s own frame.
bool placeInFrame(const Node& node, Vec3 point, const Node& frame, FramePlace& out);

// The inverse of pointInFrame: `point` in `frame`'s frame, expressed in `node`'s own; false (out
// untouched) when `frame` is not `node` or above it.
bool pointFromFrame(const Node& node, Vec3 point, const Node& frame, Vec3& out);

}  // namespace furrow
