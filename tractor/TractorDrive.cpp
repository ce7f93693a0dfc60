// Driving: throttle, steering and the brake on the wheel colliders, the visible wheels, the
// front axle's moving parts, the engine pitch, the power boost and the Lable switch.

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/TractorShow.h"
#include "tractor/Tractor_01.h"
#include "tractor/hydraulics/RideAlong.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

namespace furrow {

using tractor::setShown;

// Rear-wheel drive: the front wheels only steer. The brake adds to the motor torque rather than
// replacing it, and the drag the brake sets stays until the brake is next used.
void Tractor_01::CarMove(float accel, float steer) {
  for (WheelCollider* front : WColForward)
    if (front) front->steerAngle = maxSteer * steer;
  for (WheelCollider* rear : WColBack) {
    if (!rear) continue;
    rear->brakeTorque = 0;
    rear->motorTorque = maxAccel * accel;
  }
  const Input& input = scene().input();
  const bool released =
      brakeReleaseLatch.take(input.getKeyUp(kBrakeKey), scene().time().frameCount());
  if (input.getKey(kBrakeKey)) {
    for (WheelCollider* rear : WColBack)
      if (rear) rear->brakeTorque = maxBrake;
    if (rg) rg->drag = BraceTra;
    setShown(Brake_Tractor, true);
  } else if (released) {
    for (WheelCollider* rear : WColBack) {
      if (!rear) continue;
      rear->brakeTorque = 0;
      rear->motorTorque = maxAccel * accel;
    }
    if (rg) rg->drag = BraceTraUp;
    setShown(Brake_Tractor, false);
  }
  starSCar = accel;
}

namespace {

// Spin the wheel node by the collider's speed and turn it by the collider's steer angle; the
// fixed 90 degrees lay the wheel model's axle along x.
void spinWheel(WheelData& w, float dt) {
  w.rotation = repeat(w.rotation + dt * w.col->rpm() * 360.0f / 60.0f, 360.0f);
  if (w.wheelTransform)
    w.wheelTransform->setLocalRotation(fromEuler(w.rotation, w.col->steerAngle, 90));
}

}  // namespace

void Tractor_01::UpdateWheels() {
  const float dt = scene().time().deltaTime();
  const Vec3 up = rg ? rg->node().up() : node().up();
  for (WheelData& w : wheels) {
    if (!w.col) continue;
    if (Node* n = w.wheelTransform) {
      Vec3 p = n->localPosition();
      WheelHit hit;
      float height;
      if (w.col->getGroundHit(hit)) {
        // Keep the wheel centre wheelRadius above the contact, along the tractor's up.
        float h = glm::dot(n->position() - hit.point, up);
        height = p.y - (h - wheelRadius);
      } else {
        height = w.wheelStartPos.y - wheelOffset;
      }
      n->setLocalPosition(Vec3(p.x, height, p.z));
    }
    spinWheel(w, dt);
  }
  // The rear wheels never move up or down.
  for (WheelData& w : wheelsBack)
    if (w.col) spinWheel(w, dt);
}

void Tractor_01::SoundCar() {
  if (!engineSound.audioSourceCar) return;
  const float dt = scene().time().deltaTime();
  const float pitch = engineSound.audioSourceCar->pitch();
  if (starSCar != 0)
    setPitch(pitch + (engineSound.maxPitch - pitch) * clamp(dt * kPitchRiseRate, 0, 1));
  else
    setPitch(pitch + (engineSound.minPitch - pitch) * clamp(dt * kPitchFallRate, 0, 1));
}

void Tractor_01::setPitch(float pitch) {
  if (engineSound.audioSourceCar) engineSound.audioSourceCar->setPitch(pitch);
}

void Tractor_01::showGauges() {
  const float speed = rg ? glm::length(rg->velocity()) : 0.0f;
  SpeedTractor::ShowSpeed(speed, 0, 29);
  SpeedTractorB::ShowSpeedB(speed, 0, 18);
}

void Tractor_01::powerKey() {
  if (scene().input().getKeyDown(Power_increase) && !engineSwitch.startT) Pow_increase();
}

void Tractor_01::Pow_increase() {
  if (Power_increaseBool) {
    maxAccel = kBoostedAccel;
    setShown(Power_increase_IM, true);
    Power_increaseBool = false;
  } else {
    maxAccel = kRunningAccel;
    setShown(Power_increase_IM, false);
    Power_increaseBool = true;
  }
}

namespace {

// A steering part turns about the vertical only, easing toward the horizontal direction from
// its wheel's look point to itself.
void turnSteeringPart(Node* look, Node* part, float t, Vec3& wheelTran, Quat& lastPos) {
  if (!look || !part) return;
  wheelTran = look->position() - part->position();
  wheelTran.y = 0;
  lastPos = lookRotation(-wheelTran, kUp);
  part->setRotation(slerp(part->rotation(), lastPos, t));
}

}  // namespace

void Tractor_01::frontAxle() {
  FrontAxle& x = axle;
  if (x.suspensionFL && x.wheelFL_Suspension)
    x.suspensionFL->setPosition(x.wheelFL_Suspension->position());
  if (x.suspensionFR && x.wheelFR_Suspension)
    x.suspensionFR->setPosition(x.wheelFR_Suspension->position());
  const float t = clamp(scene().time().deltaTime() * x.trunSpeed, 0, 1);
  turnSteeringPart(x.wheelLook_FL, x.susLook_FL, t, x.wheelTran, x.lastPos);
  turnSteeringPart(x.wheelLook_FR, x.susLook_FR, t, x.wheelTran, x.lastPos);
}

void Tractor_01::lableSwitch() {
  rideAlong(Lable, rg);
}

}  // namespace furrow
