#pragma once
// The backhoe at the tractor's rear: two paws (support legs), a swivel that turns the whole arm,
// two arm joints and a pair of end halves that open and close together, all on one shared pair
// of direction keys with a select key per joint; six rams kept aimed; and a loose object that is
// held kinematic while the tractor moves.
//
// Unlike the shovel, its joints have a fixed axis each and start from zero, not from the scene:
// the first time a joint moves its node becomes (0, 0, z) for the paws and the end halves, or
// (x, 0, 0) for the arm joints. The swivel keeps no angle and turns without limit.

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/SelectedJoint.h"

namespace furrow {

class Node;
class RigidBody;

class LoaderBack : public Component {
 public:
  static constexpr const char* kTypeName = "LoaderBack";

  Ram rams[6];  // PisLod_A1/PisLod_B1 ... PisLod_A6/PisLod_B6; one with an end left out is skipped

  SelectedJoint pawFL;                       // left paw, turns about z; grows with key A
  float Speed_Paw = 0;                       // degrees per second, both paws
  Key Arrow_Rotate_keyA_Paw_FL = Key::None;  // direction key A, shared by every joint
  Key Arrow_Rotate_keyB_Paw_FL = Key::None;  // direction key B, shared by every joint
  SelectedJoint pawFR;                       // right paw, turns about z; grows with key B

  Node* Arrow_0 = nullptr;            // the swivel
  float SpeedRot = 0;                 // the swivel's speed, degrees per second
  Key Arrow_Rotate0_key = Key::None;  // the swivel's select key

  float SpeedRot_Arrow = 0;  // degrees per second: both arm joints and the end pair
  SelectedJoint arm1;        // first arm joint, turns about x; grows with key B
  SelectedJoint arm2;        // second arm joint, turns about x; grows with key B
  SelectedPair endPair;      // the end halves, about z: with key B the left grows, the right falls

  RigidBody* rig_Tractor = nullptr;  // read for the tractor's speed
  RigidBody* Lable = nullptr;        // the loose object held kinematic while the tractor moves

  void frameStep() override;
  void physicsStep() override;
  void lateStep() override;

  // One frame's step of a joint in the direction its flag holds now.
  void PawFL();
  void PawFR();
  void Arrow1();
  void Arrow2();
  void Arrow3();

  template <class V>
  void fields(V& v) {
    rams[0].fields(v, "PisLod_A1", "PisLod_B1");
    rams[1].fields(v, "PisLod_A2", "PisLod_B2");
    rams[2].fields(v, "PisLod_A3", "PisLod_B3");
    rams[3].fields(v, "PisLod_A4", "PisLod_B4");
    rams[4].fields(v, "PisLod_A5", "PisLod_B5");
    rams[5].fields(v, "PisLod_A6", "PisLod_B6");
    v("Paw_FL", pawFL.node);
    v("minValuePaw_FL", pawFL.minValue);
    v("maxValuePaw_FL", pawFL.maxValue);
    v("Speed_Paw", Speed_Paw);
    v("myRotationPaw_FL", pawFL.angles, kState);
    v("Arrow_Rotate_keyA_Paw_FL", Arrow_Rotate_keyA_Paw_FL);
    v("Arrow_Rotate_keyA_B_Paw_FL", pawFL.select);
    v("Arrow_Rotate_keyB_Paw_FL", Arrow_Rotate_keyB_Paw_FL);
    v("arronRot_Paw_FL", pawFL.increasing, kState);
    pawFR.fields(v, {"Paw_FR", "minValuePaw_FR", "maxValuePaw_FR", "myRotationPaw_FR",
                     "Arrow_Rotate_keyA_B_Paw_FR", "arronRot_Paw_FR"});
    v("Arrow_0", Arrow_0);
    v("SpeedRot", SpeedRot);
    v("Arrow_Rotate0_key", Arrow_Rotate0_key);
    v("Arrow_1", arm1.node);
    v("SpeedRot_Arrow", SpeedRot_Arrow);
    v("Arrow_1_Bool", arm1.increasing, kState);
    v("Arrow_Rotate_1_key", arm1.select);
    v("minValueArrow_1", arm1.minValue);
    v("maxValueArrow_1", arm1.maxValue);
    v("myRotationArrow_1", arm1.angles, kState);
    v("Arrow_2", arm2.node);
    v("Arrow_2_Bool", arm2.increasing, kState);
    v("Arrow_Rotate_2_key", arm2.select);
    v("minValueArrow_2", arm2.minValue);
    v("maxValueArrow_2", arm2.maxValue);
    v("myRotationArrow_2", arm2.angles, kState);
    v("Arrow_3FL", endPair.left);
    v("Arrow_3FR", endPair.right);
    v("Arrow_3_Bool", endPair.increasing, kState);
    v("Arrow_Rotate_3_key", endPair.select);
    v("minValueArrow_3FL", endPair.minLeft);
    v("maxValueArrow_3FL", endPair.maxLeft);
    v("minValueArrow_3FR", endPair.minRight);
    v("maxValueArrow_3FR", endPair.maxRight);
    v("myRotationArrow_3FL", endPair.leftAngles, kState);
    v("myRotationArrow_3FR", endPair.rightAngles, kState);
    v("rig_Tractor", rig_Tractor);
    v("Lable", Lable);
    v.op("PawFL", &LoaderBack::PawFL);
    v.op("PawFR", &LoaderBack::PawFR);
    v.op("Arrow1", &LoaderBack::Arrow1);
    v.op("Arrow2", &LoaderBack::Arrow2);
    v.op("Arrow3", &LoaderBack::Arrow3);
  }
};

}  // namespace furrow
