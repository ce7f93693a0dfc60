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
#include "tractor/hydraulics/ClampedJoint.h"

namespace furrow {

class Node;

class Trailer_5 : public Component {
 public:
  static constexpr const char* kTypeName = "Trailer_5";

  // Four rams; any half may be left out, which skips only that ram.
  Node* pisA0 = nullptr;
  Node* pisB0 = nullptr;
  Node* pisA1 = nullptr;
  Node* pisB1 = nullptr;
  Node* pisA2 = nullptr;
  Node* pisB2 = nullptr;
  Node* pisA3 = nullptr;
  Node* pisB3 = nullptr;

  Node* Arrow_Rotate = nullptr;  // joint 0, about y
  float minValue = 0, maxValue = 0;
  float Arrow_RotateSpeed = 0;          // degrees per second, every joint and the pair
  Key Arrow_Rotate_keyA = Key::None;    // direction key A of every actuator
  Key Arrow_Rotate_keyA_B = Key::None;  // joint 0's select key
  Key Arrow_Rotate_keyB = Key::None;    // direction key B of every actuator

  Node* Arrow_Rotate_1 = nullptr;  // joint 1, about x
  float minValue_1 = 0, maxValue_1 = 0;
  Key Arrow_Rotate_keyA_B_1 = Key::None;

  Node* Arrow_Rotate_2 = nullptr;  // joint 2, about x
  float minValue_2 = 0, maxValue_2 = 0;
  Key Arrow_Rotate_keyA_B_2 = Key::None;

  Node* target = nullptr;  // slide 3
  float speed = 0;         // units per second
  Key KeyAB_3 = Key::None;
  Vec3 forwardPos{0, 0, 0}, rearPos{0, 0, 0};

  Node* Arrow_Rotate_4 = nullptr;  // joint 4, about x
  float minValue_4 = 0, maxValue_4 = 0;
  Key Arrow_Rotate_keyA_B_4 = Key::None;

  Node* Arrow_Rotate_5L = nullptr;  // the mirrored pair, about x
  Node* Arrow_Rotate_5R = nullptr;
  float minValue_5L = 0, maxValue_5L = 0;
  float minValue_5R = 0, maxValue_5R = 0;
  Key Arrow_Rotate_keyA_B_5 = Key::None;

  Node* targetRot = nullptr;  // the swivel
  float SpeedRot = 0;         // degrees per second
  Key key_AB_6 = Key::None;

  Node* targetL = nullptr;  // left paw, out and in
  float speed_Laopa = 0;    // units per second, all four paws
  Key KeyAB_L = Key::None;
  Vec3 forwardPosL{0, 0, 0}, rearPosL{0, 0, 0};
  Node* targetR = nullptr;  // right paw, out and in
  Key KeyAB_R = Key::None;
  Vec3 forwardPosR{0, 0, 0}, rearPosR{0, 0, 0};
  Node* targetL_up = nullptr;  // left paw, up and down
  Key KeyAB_L_up = Key::None;
  Vec3 forwardPosL_up{0, 0, 0}, rearPosL_up{0, 0, 0};
  Node* targetR_up = nullptr;  // right paw, up and down
  Key KeyAB_R_up = Key::None;
  Vec3 forwardPosR_up{0, 0, 0}, rearPosR_up{0, 0, 0};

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
  ClampedJoint joint0();
  ClampedJoint joint(Node* node, float lo, float hi, Vec3& angles, bool& increasing);
  MirroredJointPair pair5();
  void swivel();

  Vec3 myRotation{0, 0, 0};
  bool arronRot = true;
  Vec3 myRotation_1{0, 0, 0};
  bool arronRot_1 = true;
  Vec3 myRotation_2{0, 0, 0};
  bool arronRot_2 = true;
  bool arron_3_key = true;  // true: slide 3 heads for forwardPos
  Vec3 myRotation_4{0, 0, 0};
  bool arronRot_4 = true;
  Vec3 myRotation_5L{0, 0, 0};
  Vec3 myRotation_5R{0, 0, 0};
  bool arronRot_5 = true;  // true: the left half grows, the right half falls
  bool arron_keyL = true;
  bool arron_keyR = true;
  bool arron_keyL_up = true;
  bool arron_keyR_up = true;
};

template <class V>
void Trailer_5::fields(V& v) {
  v("pisA0", pisA0, kOptional);
  v("pisB0", pisB0, kOptional);
  v("pisA1", pisA1, kOptional);
  v("pisB1", pisB1, kOptional);
  v("pisA2", pisA2, kOptional);
  v("pisB2", pisB2, kOptional);
  v("pisA3", pisA3, kOptional);
  v("pisB3", pisB3, kOptional);
  v("Arrow_Rotate", Arrow_Rotate);
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("Arrow_RotateSpeed", Arrow_RotateSpeed);
  v("myRotation", myRotation, kState);
  v("Arrow_Rotate_keyA", Arrow_Rotate_keyA);
  v("Arrow_Rotate_keyA_B", Arrow_Rotate_keyA_B);
  v("Arrow_Rotate_keyB", Arrow_Rotate_keyB);
  v("arronRot", arronRot, kState);
  v("Arrow_Rotate_1", Arrow_Rotate_1);
  v("minValue_1", minValue_1);
  v("maxValue_1", maxValue_1);
  v("myRotation_1", myRotation_1, kState);
  v("Arrow_Rotate_keyA_B_1", Arrow_Rotate_keyA_B_1);
  v("arronRot_1", arronRot_1, kState);
  v("Arrow_Rotate_2", Arrow_Rotate_2);
  v("minValue_2", minValue_2);
  v("maxValue_2", maxValue_2);
  v("myRotation_2", myRotation_2, kState);
  v("Arrow_Rotate_keyA_B_2", Arrow_Rotate_keyA_B_2);
  v("arronRot_2", arronRot_2, kState);
  v("target", target);
  v("speed", speed);
  v("KeyAB_3", KeyAB_3);
  v("forwardPos", forwardPos);
  v("rearPos", rearPos);
  v("arron_3_key", arron_3_key, kState);
  v("Arrow_Rotate_4", Arrow_Rotate_4);
  v("minValue_4", minValue_4);
  v("maxValue_4", maxValue_4);
  v("myRotation_4", myRotation_4, kState);
  v("Arrow_Rotate_keyA_B_4", Arrow_Rotate_keyA_B_4);
  v("arronRot_4", arronRot_4, kState);
  v("Arrow_Rotate_5L", Arrow_Rotate_5L);
  v("Arrow_Rotate_5R", Arrow_Rotate_5R);
  v("minValue_5L", minValue_5L);
  v("maxValue_5L", maxValue_5L);
  v("minValue_5R", minValue_5R);
  v("maxValue_5R", maxValue_5R);
  v("myRotation_5L", myRotation_5L, kState);
  v("myRotation_5R", myRotation_5R, kState);
  v("Arrow_Rotate_keyA_B_5", Arrow_Rotate_keyA_B_5);
  v("arronRot_5", arronRot_5, kState);
  v("targetRot", targetRot);
  v("SpeedRot", SpeedRot);
  v("key_AB_6", key_AB_6);
  v("targetL", targetL);
  v("speed_Laopa", speed_Laopa);
  v("KeyAB_L", KeyAB_L);
  v("forwardPosL", forwardPosL);
  v("rearPosL", rearPosL);
  v("arron_keyL", arron_keyL, kState);
  v("targetR", targetR);
  v("KeyAB_R", KeyAB_R);
  v("forwardPosR", forwardPosR);
  v("rearPosR", rearPosR);
  v("arron_keyR", arron_keyR, kState);
  v("targetL_up", targetL_up);
  v("KeyAB_L_up", KeyAB_L_up);
  v("forwardPosL_up", forwardPosL_up);
  v("rearPosL_up", rearPosL_up);
  v("arron_keyL_up", arron_keyL_up, kState);
  v("targetR_up", targetR_up);
  v("KeyAB_R_up", KeyAB_R_up);
  v("forwardPosR_up", forwardPosR_up);
  v("rearPosR_up", rearPosR_up);
  v("arron_keyR_up", arron_keyR_up, kState);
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
