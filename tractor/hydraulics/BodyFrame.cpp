#include "tractor/hydraulics/BodyFrame.h"

#include "platform/scene/Node.h"

namespace furrow {

namespace {

// A point in `n`'s frame carried up into its parent's: scale, rotate, move, the order of the
// node's own matrix.
Vec3 carryUp(const Node& n, Vec3 p) {
  return n.localPosition() + n.localRotation() * (n.localScale() * p);
}

}  // namespace

float frameScale(const Node& frame) {
  float scale = 1;
  for (const Node* n = &frame; n; n = n->parent()) {
    const Vec3 s = n->localScale();
    if (!(s.x > 0) || s.x != s.y || s.x != s.z) return 0;
    scale *= s.x;
  }
  return scale;
}

bool pointInFrame(const Node& node, Vec3 point, const Node& frame, Vec3& out) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (n == &frame) {
      out = point;
      return true;
    }
    point = carryUp(*n, point);
  }
  return false;
}

namespace {

// Carries `origin` (given in `node`'s parent's frame) and the parent's rotation up to `frame`.
bool carryToFrame(const Node& node, Vec3 origin, const Node& frame, FramePlace& out) {
  Quat rotation = identityQuat();
  for (const Node* n = node.parent(); n; n = n->parent()) {
    if (n == &frame) {
      out.origin = origin;
      out.parentRotation = rotation;
      out.rotation = glm::normalize(rotation * node.localRotation());
      return true;
    }
    origin = carryUp(*n, origin);
    rotation = glm::normalize(n->localRotation() * rotation);
  }
  return false;
}

}  // namespace

bool placeInFrame(const Node& node, const Node& frame, FramePlace& out) {
  return carryToFrame(node, node.localPosition(), frame, out);
}

bool placeInFrame(const Node& node, Vec3 point, const Node& frame, FramePlace& out) {
  return carryToFrame(node, carryUp(node, point), frame, out);
}

bool pointFromFrame(const Node& node, Vec3 point, const Node& frame, Vec3& out) {
  if (&node == &frame) {
    out = point;
    return true;
  }
  Vec3 inParent;
  if (!node.parent() || !pointFromFrame(*node.parent(), point, frame, inParent)) return false;
  out =
      (glm::inverse(node.localRotation()) * (inParent - node.localPosition())) / node.localScale();
  return true;
}

}  // namespace furrow
