#pragma once
// The shovel the tractor carries: one clamped joint worked with a direction key and the
// shovel's select key, and the ram that follows it. The joint starts from the angles its node
// has in the scene, as the node reports them (each in [0, 360)).

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/ClampedJoint.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

class Shovel : public Component {
 public:
  static constexpr const char* kTypeName = "Shovel";
  // The shovel's own name for the joint axis; the values are the shared XAxis, YAxis, ZAxis.
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  Node* Arrow_Rotate = nullptr;         // the joint's node
  float minValue = 0;                   // degrees
  float maxValue = 0;                   // degrees
  float Arrow_RotateSpeed = 0;          // degrees per second
  Key Arrow_Rotate_keyA = Key::None;    // direction key A: the angle grows
  Key Arrow_Rotate_keyA_B = Key::None;  // the joint's select key
  Key Arrow_Rotate_keyB = Key::None;    // direction key B: the angle falls
  RotAxis myRotAxis = XAxis;
  Node* pisA = nullptr;  // the ram's two halves; either may be left out
  Node* pisB = nullptr;

  void start() override;
  void frameStep() override;
  void lateStep() override;

  // One frame's step of the joint in the direction it holds now.
  void Arrow_Rot();

  Vec3 angles() const { return myRotation; }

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
    v("pisA", pisA, kOptional);
    v("pisB", pisB, kOptional);
    v.op("Arrow_Rot", &Shovel::Arrow_Rot);
  }

 private:
  ClampedJoint joint();

  Vec3 myRotation{0, 0, 0};  // the joint's Euler angles; only the chosen axis changes
  bool arronRot = true;      // true: the next step makes the angle grow
};

}  // namespace furrow
