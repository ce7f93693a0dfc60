#pragma once
// A clamped joint with its own keys: the settings and state of one player-worked joint, under
// the names the machines' scenes use (the shovel, the tipping trailer's body, the loader's fork
// tilt). The joint view over them is built here, in one place:
//
//   KeyedJoint tilt;
//   void start() override { tilt.start(); }
//   void frameStep() override { tilt.keys(scene().input()); }
//   template <class V> void fields(V& v) { tilt.fields(v); ... }

#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/ClampedJoint.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

struct KeyedJoint {
  Node* Arrow_Rotate = nullptr;         // the joint's node
  float minValue = 0;                   // lower limit of the moving angle, degrees
  float maxValue = 0;                   // upper limit of the moving angle, degrees
  float Arrow_RotateSpeed = 0;          // degrees per second while the keys are held
  Vec3 myRotation{0, 0, 0};             // run-time: the joint's Euler angles, degrees
  Key Arrow_Rotate_keyA = Key::None;    // direction key A: the angle grows
  Key Arrow_Rotate_keyA_B = Key::None;  // the joint's select key
  Key Arrow_Rotate_keyB = Key::None;    // direction key B: the angle falls
  RotAxis myRotAxis = RotAxis::XAxis;   // the Euler component that moves
  bool arronRot = true;                 // run-time: true = the next step makes the angle grow

  // The view the steps go through; `enabled`, when set and false, holds the joint still.
  ClampedJoint joint(const bool* enabled = nullptr) {
    return {.node = Arrow_Rotate,
            .axis = myRotAxis,
            .speed = Arrow_RotateSpeed,
            .minValue = minValue,
            .maxValue = maxValue,
            .angles = myRotation,
            .increasing = arronRot,
            .enabled = enabled};
  }
  // The angles start from the node's as the scene authored them (each in [0, 360)).
  void start() { joint().initFromNode(); }
  // One frame's step in the direction the flag holds now.
  void step(const bool* enabled = nullptr) { joint(enabled).step(); }
  // The key pair with the select key (see KeyPair.h).
  void keys(const Input& input, const bool* enabled = nullptr) {
    joint(enabled).keyPair(input, Arrow_Rotate_keyA, Arrow_Rotate_keyB, Arrow_Rotate_keyA_B);
  }

  // Listed as the shovel and the tipping trailer have always listed them.
  template <class V>
  void fields(V& v) {
    v("Arrow_Rotate", Arrow_Rotate);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("Arrow_RotateSpeed", Arrow_RotateSpeed);
    v("myRotation", myRotation, kState);
    v("Arrow_Rotate_keyA", Arrow_Rotate_keyA);
    v("Arrow_Rotate_keyA_B", Arrow_Rotate_keyA_B);
    v("Arrow_Rotate_keyB", Arrow_Rotate_keyB);
    v("myRotAxis", myRotAxis);
    v("arronRot", arronRot, kState);
  }
};

}  // namespace furrow
