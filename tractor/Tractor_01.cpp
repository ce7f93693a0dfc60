#include "tractor/Tractor_01.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/TractorShow.h"

namespace furrow {

WheelData Tractor_01::SetupWheels(Node* wheel, WheelCollider* col) {
  WheelData w;
  w.wheelTransform = wheel;
  w.col = col;
  w.wheelStartPos = wheel ? wheel->localPosition() : Vec3(0, 0, 0);
  w.rotation = 0;
  return w;
}

// The rear records are built the same way; only UpdateWheels treats them differently.
WheelData Tractor_01::SetupWheelsBack(Node* wheelBack, WheelCollider* colBack) {
  return SetupWheels(wheelBack, colBack);
}

// Extra visible wheels are ignored; a collider without its visible wheel still drives.
void Tractor_01::buildWheelRecords() {
  wheels.clear();
  wheels.reserve(WColForward.size());
  for (size_t i = 0; i < WColForward.size(); ++i)
    wheels.push_back(SetupWheels(i < wheelsF.size() ? wheelsF[i] : nullptr, WColForward[i]));
  wheelsBack.clear();
  wheelsBack.reserve(WColBack.size());
  for (size_t i = 0; i < WColBack.size(); ++i)
    wheelsBack.push_back(SetupWheelsBack(i < wheelsB.size() ? wheelsB[i] : nullptr, WColBack[i]));
}

void Tractor_01::start() {
  setPitch(engineSound.startPitch);
  // The tractor neither steers nor pulls until the engine runs.
  maxSteer = 0;
  maxAccel = 0;
  if (rg && COM) rg->centerOfMass = COM->localPosition();
  buildWheelRecords();
  rearLift.start();
  needles.start();
  frontLift.arm().start();
  loaderArm.start();
  forkTilt.start();
  rememberTrailerPlaces();
}

void Tractor_01::frameStep() {
  engineKey();
  liftKey();
  powerKey();
  loaderArmKeys();
  loaderPlateKeys();
  pitchReset();
  controlModeKey();
  forkTiltKeys();
  // Key events the physics steps of this frame did not see wait for the next one.
  const Input& input = scene().input();
  const uint64_t frame = scene().time().frameCount();
  brakeReleaseLatch.carry(input.getKeyUp(kBrakeKey), frame);
  toolKeyLatch.carry(input.getKeyDown(KeyAttachCapture), frame);
  SoundCar();
  showGauges();
}

void Tractor_01::physicsStep() {
  const Input& input = scene().input();
  CarMove(input.getAxis(Axis::Vertical), input.getAxis(Axis::Horizontal));
  UpdateWheels();
  toolKey();
  lableSwitch();
}

void Tractor_01::lateStep() {
  frontAxle();
  aimAxleAndRearLift();
  glideLiftsAndNeedles();
  aimFrontRams();
  writeLoader();
}

}  // namespace furrow
