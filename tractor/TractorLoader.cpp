// The tractor's own hydraulics: the rear lift and the front lift (two-position joints toggled by
// one key, by control mode), the loader arm and plate (moved while keys are held, the plate
// levelled against the arm, a move that would leave the limits refused whole), the fork tilt
// (a clamped joint enabled while the forks for the loader are mounted) and every ram.

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/Tractor_01.h"
#include "tractor/hydraulics/CylinderPair.h"

#include <utility>

namespace furrow {

TwoPositionJoint Tractor_01::rearArm() {
  return {.node = my_object,
          .target = tRotation,
          .swingAngle = angelFB_A,
          .axis = kSwingAxisLift,
          .smoothing = smooth};
}

TwoPositionJoint Tractor_01::rearLink() {
  return {.node = my_object2,
          .target = tRotation2,
          .swingAngle = angelFB_B,
          .axis = kSwingAxisLift,
          .smoothing = smooth};
}

TwoPositionJoint Tractor_01::frontLift() {
  return {.node = my_object_For,
          .target = tRotation_For,
          .swingAngle = angelFB_For,
          .axis = kSwingAxisLift,
          .smoothing = smooth_For};
}

TwoPositionJoint Tractor_01::needleA() {
  return {.node = Strelca_A ? &Strelca_A->node() : nullptr,
          .target = strelca_A_rot,
          .swingAngle = angle_S_3,
          .axis = kSwingAxisNeedle,
          .smoothing = smooth_S_3};
}

TwoPositionJoint Tractor_01::needleB() {
  return {.node = Strelca_B ? &Strelca_B->node() : nullptr,
          .target = strelca_B_rot,
          .swingAngle = angle_S_4,
          .axis = kSwingAxisNeedle,
          .smoothing = smooth_S_3};
}

void Tractor_01::liftKey() {
  if (scene().input().getKeyDown(key_Lift) && !startT) {
    LiftBackControl();
    LiftForwordControl();
  }
}

// The rear lift answers in rear mode, the front lift in front mode.
void Tractor_01::LiftBackControl() {
  toggleIf(c, b, {rearArm(), rearLink()});
}

void Tractor_01::LiftForwordControl() {
  toggleIf(!c, a_For, {frontLift()});
}

void Tractor_01::Arrow_Rot() {
  forkTilt.step(&Arrow_RotC);
}

namespace {

bool within(float value, float lo, float hi) {
  return lo <= value && value <= hi;
}

}  // namespace

// The plate turns back by what the arm turns, so it keeps its angle to the ground; that
// compensation ignores the plate's own limits.
void Tractor_01::loaderArmKeys() {
  const Input& input = scene().input();
  const float d = armSpeed * scene().time().deltaTime();
  if (!input.getKey(KeyAB1) || c) return;
  if (input.getKey(KeyFOR1) && within(armRot.x + d, minArmAngle, maxArmAngle)) {
    armRot.x += d;
    plateRot.x -= d;
    setPitch(pitchUP);
  } else if (input.getKey(KeyBAK1) && within(armRot.x - d, minArmAngle, maxArmAngle)) {
    armRot.x -= d;
    plateRot.x += d;
    setPitch(pitchUP);
  }
}

void Tractor_01::loaderPlateKeys() {
  const Input& input = scene().input();
  const float e = plateSpeed * scene().time().deltaTime();
  if (!input.getKey(KeyAB2) || c) return;
  if (input.getKey(KeyFOR2) && within(plateRot.x + e, minPlateAngle, maxPlateAngle)) {
    plateRot.x += e;
    setPitch(pitchUP);
  } else if (input.getKey(KeyBAK2) && within(plateRot.x - e, minPlateAngle, maxPlateAngle)) {
    plateRot.x -= e;
    setPitch(pitchUP);
  }
}

// Releasing a select key drops the engine back to idle, in any mode.
void Tractor_01::pitchReset() {
  const Input& input = scene().input();
  if (input.getKeyUp(KeyAB1)) setPitch(minPitch);
  if (input.getKeyUp(KeyAB2)) setPitch(minPitch);
}

void Tractor_01::forkTiltKeys() {
  forkTilt.keys(scene().input(), &Arrow_RotC);
}

void Tractor_01::aimAxleAndRearLift() {
  aimCylinderPair(pisA_Suspension, pisB_Suspension);
  aimCylinderPair(lpisA_LiftBack, lpisB_LiftBack);
}

void Tractor_01::glideLiftsAndNeedles() {
  rearArm().glide();
  rearLink().glide();
  needleA().glide();
  needleB().glide();
  frontLift().glide();
}

void Tractor_01::aimFrontRams() {
  aimCylinderPair(LipisA, LipisB);
  aimCylinderPair(LoaderpisA, LoaderpisB);
  aimCylinderPair(LoaderpisA_1, LoaderpisB_1);
}

// Limits authored the wrong way round work exchanged from the frame after. A hidden arm or plate
// is written again in the late step of the frame it is shown.
void Tractor_01::writeLoader() {
  if (minArmAngle > maxArmAngle) std::swap(minArmAngle, maxArmAngle);
  if (minPlateAngle > maxPlateAngle) std::swap(minPlateAngle, maxPlateAngle);
  if (arm && arm->activeInHierarchy()) arm->setLocalEulerAngles(armRot);
  if (plate && plate->activeInHierarchy()) plate->setLocalEulerAngles(plateRot);
}

}  // namespace furrow
