// The tractor's own hydraulics: the rear lift and the front lift (two-position joints toggled by
// one key, by control mode), the loader arm and plate (moved while keys are held, the plate
// levelled against the arm, a move that would leave the limits refused whole), the fork tilt
// (a clamped joint enabled while the forks for the loader are mounted) and every ram.

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/Tractor_01.h"

#include <utility>

namespace furrow {

void Tractor_01::liftKey() {
  if (scene().input().getKeyDown(key_Lift) && !engineSwitch.startT) {
    LiftBackControl();
    LiftForwordControl();
  }
}

// The rear lift answers in rear mode, the front lift in front mode.
void Tractor_01::LiftBackControl() {
  rearLift.toggle(c);
}

void Tractor_01::LiftForwordControl() {
  frontLift.toggle(!c);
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
  LoaderArm& l = loaderArm;
  const float d = l.armSpeed * scene().time().deltaTime();
  if (!input.getKey(l.KeyAB1) || c) return;
  if (input.getKey(l.KeyFOR1) && within(l.armRot.x + d, l.minArmAngle, l.maxArmAngle)) {
    l.armRot.x += d;
    l.plateRot.x -= d;
    setPitch(engineSound.pitchUP);
  } else if (input.getKey(l.KeyBAK1) && within(l.armRot.x - d, l.minArmAngle, l.maxArmAngle)) {
    l.armRot.x -= d;
    l.plateRot.x += d;
    setPitch(engineSound.pitchUP);
  }
}

void Tractor_01::loaderPlateKeys() {
  const Input& input = scene().input();
  LoaderArm& l = loaderArm;
  const float e = l.plateSpeed * scene().time().deltaTime();
  if (!input.getKey(l.KeyAB2) || c) return;
  if (input.getKey(l.KeyFOR2) && within(l.plateRot.x + e, l.minPlateAngle, l.maxPlateAngle)) {
    l.plateRot.x += e;
    setPitch(engineSound.pitchUP);
  } else if (input.getKey(l.KeyBAK2) &&
             within(l.plateRot.x - e, l.minPlateAngle, l.maxPlateAngle)) {
    l.plateRot.x -= e;
    setPitch(engineSound.pitchUP);
  }
}

// Releasing a select key drops the engine back to idle, in any mode.
void Tractor_01::pitchReset() {
  const Input& input = scene().input();
  if (input.getKeyUp(loaderArm.KeyAB1)) setPitch(engineSound.minPitch);
  if (input.getKeyUp(loaderArm.KeyAB2)) setPitch(engineSound.minPitch);
}

void Tractor_01::forkTiltKeys() {
  forkTilt.keys(scene().input(), &Arrow_RotC);
}

void Tractor_01::aimAxleAndRearLift() {
  const Scene& s = scene();
  axle.ram.aim(s);
  rearLift.ram.aim(s);
}

void Tractor_01::glideLiftsAndNeedles() {
  const float dt = scene().time().deltaTime();
  rearLift.glide(dt);
  needles.glide(dt);
  frontLift.arm().glide(dt);
}

void Tractor_01::aimFrontRams() {
  const Scene& s = scene();
  frontLift.ram.aim(s);
  loaderArm.armRam.aim(s);
  loaderArm.plateRam.aim(s);
}

// Limits authored the wrong way round work exchanged from the frame after. A hidden arm or plate
// is written again in the late step of the frame it is shown.
void Tractor_01::writeLoader() {
  LoaderArm& l = loaderArm;
  if (l.minArmAngle > l.maxArmAngle) std::swap(l.minArmAngle, l.maxArmAngle);
  if (l.minPlateAngle > l.maxPlateAngle) std::swap(l.minPlateAngle, l.maxPlateAngle);
  if (l.arm && l.arm->activeInHierarchy()) l.arm->setLocalEulerAngles(l.armRot);
  if (l.plate && l.plate->activeInHierarchy()) l.plate->setLocalEulerAngles(l.plateRot);
}

}  // namespace furrow
