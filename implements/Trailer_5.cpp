#include "implements/Trailer_5.h"

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/KeyPair.h"
#include "tractor/hydraulics/Swivel.h"

namespace furrow {

namespace {

// One frame of a slide: straight toward the chosen end, landing on it exactly. The slide keeps
// no progress of its own, so a node placed off the line heads for the end point from wherever
// it is.
void slide(Node* node, bool forward, Vec3 forwardPos, Vec3 rearPos, float speed) {
  if (!node) return;
  const float t = node->scene().time().deltaTime();
  node->setLocalPosition(
      moveTowards(node->localPosition(), forward ? forwardPos : rearPos, speed * t));
}

}  // namespace

ClampedJoint Trailer_5::joint(Node* node, float lo, float hi, Vec3& angles, bool& increasing) {
  return {.node = node,
          .axis = XAxis,
          .speed = Arrow_RotateSpeed,
          .minValue = lo,
          .maxValue = hi,
          .angles = angles,
          .increasing = increasing};
}

ClampedJoint Trailer_5::joint0() {
  ClampedJoint j = joint(Arrow_Rotate, minValue, maxValue, myRotation, arronRot);
  j.axis = YAxis;
  return j;
}

MirroredJointPair Trailer_5::pair5() {
  return {.left = Arrow_Rotate_5L,
          .right = Arrow_Rotate_5R,
          .axis = XAxis,
          .speed = Arrow_RotateSpeed,
          .minLeft = minValue_5L,
          .maxLeft = maxValue_5L,
          .minRight = minValue_5R,
          .maxRight = maxValue_5R,
          .leftAngles = myRotation_5L,
          .rightAngles = myRotation_5R,
          .increasing = arronRot_5};
}

void Trailer_5::start() {
  gear.start(node(), kTypeName);
}

// Rows in a fixed order, each on its own: one direction key can move several actuators at once.
void Trailer_5::frameStep() {
  const Input& in = scene().input();
  const Key a = Arrow_Rotate_keyA, b = Arrow_Rotate_keyB;
  auto row = [&](Key select, bool& flag, void (Trailer_5::*op)()) {
    driveByKeyPair(in, a, b, select, flag, [&] { (this->*op)(); });
  };
  row(Arrow_Rotate_keyA_B, arronRot, &Trailer_5::Arrow_Rot);
  row(Arrow_Rotate_keyA_B_1, arronRot_1, &Trailer_5::Arrow_Rot_1);
  row(Arrow_Rotate_keyA_B_2, arronRot_2, &Trailer_5::Arrow_Rot_2);
  row(KeyAB_3, arron_3_key, &Trailer_5::Arron_3);
  row(Arrow_Rotate_keyA_B_4, arronRot_4, &Trailer_5::Arrow_Rot_4);
  row(Arrow_Rotate_keyA_B_5, arronRot_5, &Trailer_5::Arrow_Rot_5);
  swivel();
  row(KeyAB_L, arron_keyL, &Trailer_5::LapaL);
  row(KeyAB_R, arron_keyR, &Trailer_5::LapaR);
  row(KeyAB_L_up, arron_keyL_up, &Trailer_5::LapaL_Up_Down);
  row(KeyAB_R_up, arron_keyR_up, &Trailer_5::LapaR_Up_Down);
  WheelTrailer();
}

void Trailer_5::swivel() {
  driveSwivel(targetRot, scene().input(), Arrow_Rotate_keyA, Arrow_Rotate_keyB, key_AB_6, SpeedRot,
              scene().time().deltaTime());
}

void Trailer_5::physicsStep() {
  gear.physicsStep(scene().input());
}

void Trailer_5::lateStep() {
  aimCylinderPair(pisA0, pisB0);
  aimCylinderPair(pisA1, pisB1);
  aimCylinderPair(pisA2, pisB2);
  aimCylinderPair(pisA3, pisB3);
}

void Trailer_5::Arrow_Rot() {
  joint0().step();
}
void Trailer_5::Arrow_Rot_1() {
  joint(Arrow_Rotate_1, minValue_1, maxValue_1, myRotation_1, arronRot_1).step();
}
void Trailer_5::Arrow_Rot_2() {
  joint(Arrow_Rotate_2, minValue_2, maxValue_2, myRotation_2, arronRot_2).step();
}
void Trailer_5::Arrow_Rot_4() {
  joint(Arrow_Rotate_4, minValue_4, maxValue_4, myRotation_4, arronRot_4).step();
}
void Trailer_5::Arrow_Rot_5() {
  pair5().step();
}
void Trailer_5::Arron_3() {
  slide(target, arron_3_key, forwardPos, rearPos, speed);
}
void Trailer_5::LapaL() {
  slide(targetL, arron_keyL, forwardPosL, rearPosL, speed_Laopa);
}
void Trailer_5::LapaR() {
  slide(targetR, arron_keyR, forwardPosR, rearPosR, speed_Laopa);
}
void Trailer_5::LapaL_Up_Down() {
  slide(targetL_up, arron_keyL_up, forwardPosL_up, rearPosL_up, speed_Laopa);
}
void Trailer_5::LapaR_Up_Down() {
  slide(targetR_up, arron_keyR_up, forwardPosR_up, rearPosR_up, speed_Laopa);
}

void Trailer_5::WheelTrailer() {
  gear.placeWheels(node());
}

}  // namespace furrow
