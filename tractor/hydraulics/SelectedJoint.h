#pragma once
// The joints of a machine whose actuators share one speed and one pair of direction keys, each
// with a select key of its own (the multi-function implement, the backhoe): the settings and
// state of one joint, or of one mirrored pair, with the joint view over them built here. The
// machine passes the shared speed and its axis when it makes the view, and lists the fields
// under its scenes' names (SelectedJoint::Names where they come in the usual order).

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/ClampedJoint.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

struct SelectedJoint {
  Node* node = nullptr;    // the joint's node
  float minValue = 0;      // lower limit of the moving angle, degrees
  float maxValue = 0;      // upper limit of the moving angle, degrees
  Key select = Key::None;  // the joint's select key
  Vec3 angles{0, 0, 0};    // run-time: the joint's Euler angles, degrees
  bool increasing = true;  // run-time: true = the next step makes the angle grow

  // `speed` in degrees per second.
  ClampedJoint joint(RotAxis axis, float speed) {
    return {.node = node,
            .axis = axis,
            .speed = speed,
            .minValue = minValue,
            .maxValue = maxValue,
            .angles = angles,
            .increasing = increasing};
  }

  // The scene names of the fields, in the order they are listed.
  struct Names {
    const char* node;        // of `node`
    const char* minValue;    // of `minValue`
    const char* maxValue;    // of `maxValue`
    const char* angles;      // of `angles`
    const char* select;      // of `select`
    const char* increasing;  // of `increasing`
  };
  template <class V>
  void fields(V& v, const Names& n) {
    v(n.node, node);
    v(n.minValue, minValue);
    v(n.maxValue, maxValue);
    v(n.angles, angles, kState);
    v(n.select, select);
    v(n.increasing, increasing, kState);
  }
};

// Two halves on one select key moving in opposite senses (see MirroredJointPair); each machine
// lists the fields in its own order.
struct SelectedPair {
  Node* left = nullptr;       // the left half's node
  Node* right = nullptr;      // the right half's node
  float minLeft = 0;          // the left half's lower limit, degrees
  float maxLeft = 0;          // the left half's upper limit, degrees
  float minRight = 0;         // the right half's lower limit, degrees
  float maxRight = 0;         // the right half's upper limit, degrees
  Key select = Key::None;     // the pair's select key
  Vec3 leftAngles{0, 0, 0};   // run-time: the left half's Euler angles, degrees
  Vec3 rightAngles{0, 0, 0};  // run-time: the right half's Euler angles, degrees
  bool increasing = true;     // run-time: true = the left half grows, the right half falls

  // `speed` in degrees per second, both halves.
  MirroredJointPair joint(RotAxis axis, float speed) {
    return {.left = left,
            .right = right,
            .axis = axis,
            .speed = speed,
            .minLeft = minLeft,
            .maxLeft = maxLeft,
            .minRight = minRight,
            .maxRight = maxRight,
            .leftAngles = leftAngles,
            .rightAngles = rightAngles,
            .increasing = increasing};
  }
};

}  // namespace furrow
