#pragma once
// The multi-function implement: eleven actuators on top of its running gear, all worked from the
// keyboard with one shared pair of direction keys and a select key each.
// - joints 0, 1, 2 and 4: clamped joints about fixed axes (0 turns about y, the others about x);
// - joint 5: a mirrored pair, its two halves moving in opposite senses;
// - the swivel: `targetRot` turned about its own up axis, without limit;
// - slide 3 and the four paw slides: nodes moved in a straight line toward one of two stored
//   local positions.
// Its joints start from zero (not from the scene) and every actuator keeps its state across the
// component being switched off and on. Four rams follow the joints in the late step.

#include "implements/RunningGear.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/KeyedJoint.h"
#include "tractor/hydraulics/RotAxis.h"
#include "tractor/hydraulics/SelectedJoint.h"

namespace furrow {

class Node;

// A slide: a node moved in a straight line toward one of two stored local positions. It keeps
// no progress of its own, so a node placed off the line heads for the end point from wherever it
// is.
struct Slide {
  Node* target = nullptr;    // the node that slides
  Key select = Key::None;    // the slide's select key
  Vec3 forwardPos{0, 0, 0};  // local position it heads for while the flag is true
  Vec3 rearPos{0, 0, 0};     // local position it heads for while the flag is false
  bool forward = true;       // run-time: true = heading for forwardPos

  // One frame's step at `speed` (local units per second), landing on the end point exactly.
  void step(float speed) const;

  // The scene names of the fields; the slide's speed, where it has one of its own, is listed
  // between the node and the key.
  struct Names {
    const char* target;      // of `target`
    const char* select;      // of `select`
    const char* forwardPos;  // of `forwardPos`
    const char* rearPos;     // of `rearPos`
    const char* forward;     // of `forward`
  };
  template <class V>
  void fields(V& v, const Names& n, const char* speedName = nullptr, float* speed = nullptr) {
    v(n.target, target);
    if (speed) v(speedName, *speed);
    v(n.select, select);
    v(n.forwardPos, forwardPos);
    v(n.rearPos, rearPos);
    v(n.forward, forward, kState);
  }
};

class Trailer_5 : public Component {
 public:
  static constexpr const char* kTypeName = "Trailer_5";

  Ram rams[4];  // pisA0/pisB0 ... pisA3/pisB3; a ram with a half left out is skipped

  // Joint 0, about y; its speed and direction keys are every actuator's.
  KeyedJoint joint0{.myRotAxis = RotAxis::YAxis};
  SelectedJoint joint1;  // about x
  SelectedJoint joint2;  // about x
  Slide slide3;          // slide 3, the telescope
  float speed = 0;       // slide 3's speed, local units per second
  SelectedJoint joint4;  // about x
  SelectedPair pair5;    // the mirrored pair, about x

  Node* targetRot = nullptr;  // the swivel
  float SpeedRot = 0;         // the swivel's speed, degrees per second
  Key key_AB_6 = Key::None;   // the swivel's select key

  Slide pawL;             // left paw, out and in
  Slide pawR;             // right paw, out and in
  Slide pawLUp;           // left paw, up and down
  Slide pawRUp;           // right paw, up and down
  float speed_Laopa = 0;  // the paws' speed, local units per second, all four

  RunningGear gear;  // rbT, centerOffMass, wheelTransform, wheelCollider, BraceT, rotationValues

  void start() override;
  void frameStep() override;
  void physicsStep() override;
  void lateStep() override;

  // Each moves one actuator one frame's step the way its direction flag points now.
  void Arrow_Rot();
  void Arrow_Rot_1();
  void Arrow_Rot_2();
  void Arron_3();
  void Arrow_Rot_4();
  void Arrow_Rot_5();
  void LapaL();
  void LapaR();
  void LapaL_Up_Down();
  void LapaR_Up_Down();
  void WheelTrailer();

  template <class V>
  void fields(V& v);

 private:
  void swivel();
};

template <class V>
void Trailer_5::fields(V& v) {
  rams[0].fields(v, "pisA0", "pisB0");
  rams[1].fields(v, "pisA1", "pisB1");
  rams[2].fields(v, "pisA2", "pisB2");
  rams[3].fields(v, "pisA3", "pisB3");
  v("Arrow_Rotate", joint0.Arrow_Rotate);
  v("minValue", joint0.minValue);
  v("maxValue", joint0.maxValue);
  v("Arrow_RotateSpeed", joint0.Arrow_RotateSpeed);
  v("myRotation", joint0.myRotation, kState);
  v("Arrow_Rotate_keyA", joint0.Arrow_Rotate_keyA);
  v("Arrow_Rotate_keyA_B", joint0.Arrow_Rotate_keyA_B);
  v("Arrow_Rotate_keyB", joint0.Arrow_Rotate_keyB);
  v("arronRot", joint0.arronRot, kState);
  joint1.fields(v, {"Arrow_Rotate_1", "minValue_1", "maxValue_1", "myRotation_1",
                    "Arrow_Rotate_keyA_B_1", "arronRot_1"});
  joint2.fields(v, {"Arrow_Rotate_2", "minValue_2", "maxValue_2", "myRotation_2",
                    "Arrow_Rotate_keyA_B_2", "arronRot_2"});
  slide3.fields(v, {"target", "KeyAB_3", "forwardPos", "rearPos", "arron_3_key"}, "speed", &speed);
  joint4.fields(v, {"Arrow_Rotate_4", "minValue_4", "maxValue_4", "myRotation_4",
                    "Arrow_Rotate_keyA_B_4", "arronRot_4"});
  v("Arrow_Rotate_5L", pair5.left);
  v("Arrow_Rotate_5R", pair5.right);
  v("minValue_5L", pair5.minLeft);
  v("maxValue_5L", pair5.maxLeft);
  v("minValue_5R", pair5.minRight);
  v("maxValue_5R", pair5.maxRight);
  v("myRotation_5L", pair5.leftAngles, kState);
  v("myRotation_5R", pair5.rightAngles, kState);
  v("Arrow_Rotate_keyA_B_5", pair5.select);
  v("arronRot_5", pair5.increasing, kState);
  v("targetRot", targetRot);
  v("SpeedRot", SpeedRot);
  v("key_AB_6", key_AB_6);
  pawL.fields(v, {"targetL", "KeyAB_L", "forwardPosL", "rearPosL", "arron_keyL"}, "speed_Laopa",
              &speed_Laopa);
  pawR.fields(v, {"targetR", "KeyAB_R", "forwardPosR", "rearPosR", "arron_keyR"});
  pawLUp.fields(v, {"targetL_up", "KeyAB_L_up", "forwardPosL_up", "rearPosL_up", "arron_keyL_up"});
  pawRUp.fields(v, {"targetR_up", "KeyAB_R_up", "forwardPosR_up", "rearPosR_up", "arron_keyR_up"});
  gear.reflectHead(v);
  gear.reflectTail(v);
  v.op("Arrow_Rot", &Trailer_5::Arrow_Rot);
  v.op("Arrow_Rot_1", &Trailer_5::Arrow_Rot_1);
  v.op("Arrow_Rot_2", &Trailer_5::Arrow_Rot_2);
  v.op("Arron_3", &Trailer_5::Arron_3);
  v.op("Arrow_Rot_4", &Trailer_5::Arrow_Rot_4);
  v.op("Arrow_Rot_5", &Trailer_5::Arrow_Rot_5);
  v.op("LapaL", &Trailer_5::LapaL);
  v.op("LapaR", &Trailer_5::LapaR);
  v.op("LapaL_Up_Down", &Trailer_5::LapaL_Up_Down);
  v.op("LapaR_Up_Down", &Trailer_5::LapaR_Up_Down);
  v.op("WheelTrailer", &Trailer_5::WheelTrailer);
}

}  // namespace furrow
