#include "implements/LoaderBack.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/KeyPair.h"
#include "tractor/hydraulics/RideAlong.h"
#include "tractor/hydraulics/Swivel.h"

namespace furrow {

ClampedJoint LoaderBack::leftPaw() {
  return {.node = Paw_FL,
          .axis = ZAxis,
          .speed = Speed_Paw,
          .minValue = minValuePaw_FL,
          .maxValue = maxValuePaw_FL,
          .angles = myRotationPaw_FL,
          .increasing = arronRot_Paw_FL};
}

ClampedJoint LoaderBack::rightPaw() {
  return {.node = Paw_FR,
          .axis = ZAxis,
          .speed = Speed_Paw,
          .minValue = minValuePaw_FR,
          .maxValue = maxValuePaw_FR,
          .angles = myRotationPaw_FR,
          .increasing = arronRot_Paw_FR};
}

ClampedJoint LoaderBack::firstArm() {
  return {.node = Arrow_1,
          .axis = XAxis,
          .speed = SpeedRot_Arrow,
          .minValue = minValueArrow_1,
          .maxValue = maxValueArrow_1,
          .angles = myRotationArrow_1,
          .increasing = Arrow_1_Bool};
}

ClampedJoint LoaderBack::secondArm() {
  return {.node = Arrow_2,
          .axis = XAxis,
          .speed = SpeedRot_Arrow,
          .minValue = minValueArrow_2,
          .maxValue = maxValueArrow_2,
          .angles = myRotationArrow_2,
          .increasing = Arrow_2_Bool};
}

MirroredJointPair LoaderBack::endPair() {
  return {.left = Arrow_3FL,
          .right = Arrow_3FR,
          .axis = ZAxis,
          .speed = SpeedRot_Arrow,
          .minLeft = minValueArrow_3FL,
          .maxLeft = maxValueArrow_3FL,
          .minRight = minValueArrow_3FR,
          .maxRight = maxValueArrow_3FR,
          .leftAngles = myRotationArrow_3FL,
          .rightAngles = myRotationArrow_3FR,
          .increasing = Arrow_3_Bool};
}

void LoaderBack::PawFL() {
  leftPaw().step();
}
void LoaderBack::PawFR() {
  rightPaw().step();
}
void LoaderBack::Arrow1() {
  firstArm().step();
}
void LoaderBack::Arrow2() {
  secondArm().step();
}
void LoaderBack::Arrow3() {
  endPair().step();
}

// Six independent checks, in this order; several joints may move in one frame. The left paw
// grows with key A; the right paw, the arm joints and the end pair grow with key B, so their
// keys go to the key pair the other way round.
void LoaderBack::frameStep() {
  const Input& input = scene().input();
  const Key a = Arrow_Rotate_keyA_Paw_FL;
  const Key b = Arrow_Rotate_keyB_Paw_FL;
  leftPaw().keyPair(input, a, b, Arrow_Rotate_keyA_B_Paw_FL);
  rightPaw().keyPair(input, b, a, Arrow_Rotate_keyA_B_Paw_FR);
  driveSwivel(Arrow_0, input, a, b, Arrow_Rotate0_key, SpeedRot, scene().time().deltaTime());
  firstArm().keyPair(input, b, a, Arrow_Rotate_1_key);
  secondArm().keyPair(input, b, a, Arrow_Rotate_2_key);
  endPair().keyPair(input, b, a, Arrow_Rotate_3_key);
}

void LoaderBack::physicsStep() {
  rideAlong(Lable, rig_Tractor);
}

void LoaderBack::lateStep() {
  aimCylinderPair(PisLod_A1, PisLod_B1);
  aimCylinderPair(PisLod_A2, PisLod_B2);
  aimCylinderPair(PisLod_A3, PisLod_B3);
  aimCylinderPair(PisLod_A4, PisLod_B4);
  aimCylinderPair(PisLod_A5, PisLod_B5);
  aimCylinderPair(PisLod_A6, PisLod_B6);
}

}  // namespace furrow
