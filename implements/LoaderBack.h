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
#include "tractor/hydraulics/ClampedJoint.h"

namespace furrow {

class Node;
class RigidBody;

class LoaderBack : public Component {
 public:
  static constexpr const char* kTypeName = "LoaderBack";
  // Six rams, A and B the two ends of each; a ram with an end left out is skipped.
  Node* PisLod_A1 = nullptr;
  Node* PisLod_B1 = nullptr;
  Node* PisLod_A2 = nullptr;
  Node* PisLod_B2 = nullptr;
  Node* PisLod_A3 = nullptr;
  Node* PisLod_B3 = nullptr;
  Node* PisLod_A4 = nullptr;
  Node* PisLod_B4 = nullptr;
  Node* PisLod_A5 = nullptr;
  Node* PisLod_B5 = nullptr;
  Node* PisLod_A6 = nullptr;
  Node* PisLod_B6 = nullptr;

  Node* Paw_FL = nullptr;  // left paw, turns about z; grows with key A
  float minValuePaw_FL = 0, maxValuePaw_FL = 0;
  float Speed_Paw = 0;                         // degrees per second, both paws
  Key Arrow_Rotate_keyA_Paw_FL = Key::None;    // direction key A, shared by every joint
  Key Arrow_Rotate_keyA_B_Paw_FL = Key::None;  // select key of the left paw
  Key Arrow_Rotate_keyB_Paw_FL = Key::None;    // direction key B, shared by every joint

  Node* Paw_FR = nullptr;  // right paw, turns about z; grows with key B
  float minValuePaw_FR = 0, maxValuePaw_FR = 0;
  Key Arrow_Rotate_keyA_B_Paw_FR = Key::None;

  Node* Arrow_0 = nullptr;  // the swivel
  float SpeedRot = 0;       // degrees per second
  Key Arrow_Rotate0_key = Key::None;

  Node* Arrow_1 = nullptr;   // first arm joint, turns about x; grows with key B
  float SpeedRot_Arrow = 0;  // degrees per second: both arm joints and the end pair
  Key Arrow_Rotate_1_key = Key::None;
  float minValueArrow_1 = 0, maxValueArrow_1 = 0;

  Node* Arrow_2 = nullptr;  // second arm joint, turns about x; grows with key B
  Key Arrow_Rotate_2_key = Key::None;
  float minValueArrow_2 = 0, maxValueArrow_2 = 0;

  Node* Arrow_3FL = nullptr;  // the end pair: with key B the left half grows, the right falls
  Node* Arrow_3FR = nullptr;
  Key Arrow_Rotate_3_key = Key::None;
  float minValueArrow_3FL = 0, maxValueArrow_3FL = 0;
  float minValueArrow_3FR = 0, maxValueArrow_3FR = 0;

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
    v("PisLod_A1", PisLod_A1, kOptional);
    v("PisLod_B1", PisLod_B1, kOptional);
    v("PisLod_A2", PisLod_A2, kOptional);
    v("PisLod_B2", PisLod_B2, kOptional);
    v("PisLod_A3", PisLod_A3, kOptional);
    v("PisLod_B3", PisLod_B3, kOptional);
    v("PisLod_A4", PisLod_A4, kOptional);
    v("PisLod_B4", PisLod_B4, kOptional);
    v("PisLod_A5", PisLod_A5, kOptional);
    v("PisLod_B5", PisLod_B5, kOptional);
    v("PisLod_A6", PisLod_A6, kOptional);
    v("PisLod_B6", PisLod_B6, kOptional);
    v("Paw_FL", Paw_FL);
    v("minValuePaw_FL", minValuePaw_FL);
    v("maxValuePaw_FL", maxValuePaw_FL);
    v("Speed_Paw", Speed_Paw);
    v("myRotationPaw_FL", myRotationPaw_FL, kState);
    v("Arrow_Rotate_keyA_Paw_FL", Arrow_Rotate_keyA_Paw_FL);
    v("Arrow_Rotate_keyA_B_Paw_FL", Arrow_Rotate_keyA_B_Paw_FL);
    v("Arrow_Rotate_keyB_Paw_FL", Arrow_Rotate_keyB_Paw_FL);
    v("arronRot_Paw_FL", arronRot_Paw_FL, kState);
    v("Paw_FR", Paw_FR);
    v("minValuePaw_FR", minValuePaw_FR);
    v("maxValuePaw_FR", maxValuePaw_FR);
    v("myRotationPaw_FR", myRotationPaw_FR, kState);
    v("Arrow_Rotate_keyA_B_Paw_FR", Arrow_Rotate_keyA_B_Paw_FR);
    v("arronRot_Paw_FR", arronRot_Paw_FR, kState);
    v("Arrow_0", Arrow_0);
    v("SpeedRot", SpeedRot);
    v("Arrow_Rotate0_key", Arrow_Rotate0_key);
    v("Arrow_1", Arrow_1);
    v("SpeedRot_Arrow", SpeedRot_Arrow);
    v("Arrow_1_Bool", Arrow_1_Bool, kState);
    v("Arrow_Rotate_1_key", Arrow_Rotate_1_key);
    v("minValueArrow_1", minValueArrow_1);
    v("maxValueArrow_1", maxValueArrow_1);
    v("myRotationArrow_1", myRotationArrow_1, kState);
    v("Arrow_2", Arrow_2);
    v("Arrow_2_Bool", Arrow_2_Bool, kState);
    v("Arrow_Rotate_2_key", Arrow_Rotate_2_key);
    v("minValueArrow_2", minValueArrow_2);
    v("maxValueArrow_2", maxValueArrow_2);
    v("myRotationArrow_2", myRotationArrow_2, kState);
    v("Arrow_3FL", Arrow_3FL);
    v("Arrow_3FR", Arrow_3FR);
    v("Arrow_3_Bool", Arrow_3_Bool, kState);
    v("Arrow_Rotate_3_key", Arrow_Rotate_3_key);
    v("minValueArrow_3FL", minValueArrow_3FL);
    v("maxValueArrow_3FL", maxValueArrow_3FL);
    v("minValueArrow_3FR", minValueArrow_3FR);
    v("maxValueArrow_3FR", maxValueArrow_3FR);
    v("myRotationArrow_3FL", myRotationArrow_3FL, kState);
    v("myRotationArrow_3FR", myRotationArrow_3FR, kState);
    v("rig_Tractor", rig_Tractor);
    v("Lable", Lable);
    v.op("PawFL", &LoaderBack::PawFL);
    v.op("PawFR", &LoaderBack::PawFR);
    v.op("Arrow1", &LoaderBack::Arrow1);
    v.op("Arrow2", &LoaderBack::Arrow2);
    v.op("Arrow3", &LoaderBack::Arrow3);
  }

 private:
  ClampedJoint leftPaw();
  ClampedJoint rightPaw();
  ClampedJoint firstArm();
  ClampedJoint secondArm();
  MirroredJointPair endPair();

  Vec3 myRotationPaw_FL{0, 0, 0};
  bool arronRot_Paw_FL = true;
  Vec3 myRotationPaw_FR{0, 0, 0};
  bool arronRot_Paw_FR = true;
  bool Arrow_1_Bool = true;
  Vec3 myRotationArrow_1{0, 0, 0};
  bool Arrow_2_Bool = true;
  Vec3 myRotationArrow_2{0, 0, 0};
  bool Arrow_3_Bool = true;
  Vec3 myRotationArrow_3FL{0, 0, 0};
  Vec3 myRotationArrow_3FR{0, 0, 0};
};

}  // namespace furrow
