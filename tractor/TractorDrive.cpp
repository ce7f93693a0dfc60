// Driving: throttle, steering and the brake on the wheel colliders, the visible wheels, the
// front axle's moving parts, the engine pitch, the power boost and the Lable switch.

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/TractorShow.h"
#include "tractor/Tractor_01.h"
#include "tractor/hydraulics/BodyFrame.h"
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
// fixed 90 degrees lay the wheel model's axle along x. This is fromEuler(spin, steer, 90) with
// the same operations on the same numbers, the fixed quarter turn worked out once.
void spinWheel(WheelData& w, float dt) {
  w.rotation = repeat(w.rotation + dt * w.col->rpm() * 360.0f / 60.0f, 360.0f);
  if (!w.wheelTransform) return;
  static const Quat quarterTurn = angleAxis(90, kForward);
  w.wheelTransform->setLocalRotation(glm::normalize(angleAxis(w.col->steerAngle, kUp) *
                                                    angleAxis(w.rotation, kRight) * quarterTurn));
}

// A wheel's height above its contact along the body's up, from where the wheel sits in the
// body's frame rather than from its world position: no world values of the wheels worked out
// each physics step. The world path serves a wheel that does not hang under the body, or a
// body scaled unevenly.
struct BodyHeights {
  const Node& body;
  Vec3 origin = body.position();   // the body's world position
  Vec3 up = body.up();             // the body's up in the world
  float scale = frameScale(body);  // the body's world scale (0: not the same on every axis)

  float above(const Node& wheel, Vec3 contact) const {
    Vec3 inBody;
    if (scale == 0 || !pointInFrame(wheel, Vec3(0, 0, 0), body, inBody))
      return glm::dot(wheel.position() - contact, up);
    return glm::dot(origin - contact, up) + scale * inBody.y;
  }
};

}  // namespace

void Tractor_01::UpdateWheels() {
  const float dt = scene().time().deltaTime();
  const BodyHeights heights{.body = rg ? rg->node() : node()};
  for (WheelData& w : wheels) {
    if (!w.col) continue;
    if (Node* n = w.wheelTransform) {
      Vec3 p = n->localPosition();
      WheelHit hit;
      float height;
      if (w.col->getGroundHit(hit)) {
        // Keep the wheel centre wheelRadius above the contact, along the tractor's up.
        height = p.y - (heights.above(*n, hit.point) - wheelRadius);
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

// The world path, for parts that do not hang under the body or a body scaled unevenly: a
// steering part turns about the vertical only, easing toward the horizontal direction from its
// wheel's look point to itself.
void turnSteeringPart(Node* look, Node* part, float t, Vec3& wheelTran, Quat& lastPos) {
  if (!look || !part) return;
  wheelTran = look->position() - part->position();
  wheelTran.y = 0;
  lastPos = lookRotation(-wheelTran, kUp);
  part->setRotation(slerp(part->rotation(), lastPos, t));
}

void followPoint(Node* part, const Node* point) {
  if (part && point) part->setPosition(point->position());
}

// The same in the body's frame (scale: the body's world scale, one number on every axis): the
// world's vertical seen from the body is `up`, and turning both sides of a slerp by the body's
// rotation turns its result alike, so the part's rotation relative to the body eases toward the
// target relative to the body.
struct BodyAxle {
  const Node& body;
  float scale;          // the body's world scale
  Quat world;           // the body's world rotation
  Vec3 up;              // the world's vertical in the body's frame
  bool turned = false;  // a part was turned here: the target kept for the dump is still to make

  // The part sits on the point, both under the body; the world path otherwise.
  void follow(Node* part, const Node* point) const {
    if (!part || !point) return;
    Vec3 inBody, inParent;
    if (part->parent() && pointInFrame(*point, Vec3(0, 0, 0), body, inBody) &&
        pointFromFrame(*part->parent(), inBody, body, inParent))
      part->setLocalPosition(inParent);
    else
      followPoint(part, point);
  }

  void turn(Node* look, Node* part, float t, Vec3& wheelTran, Quat& lastPos) {
    if (!look || !part) return;
    Vec3 lookAt;
    FramePlace place;
    if (!pointInFrame(*look, Vec3(0, 0, 0), body, lookAt) || !placeInFrame(*part, body, place)) {
      turnSteeringPart(look, part, t, wheelTran, lastPos);
      return;
    }
    Vec3 level = lookAt - place.origin;
    level -= up * glm::dot(level, up);
    const Quat target = lookRotation(-level, up);
    part->setLocalRotation(glm::inverse(place.parentRotation) * slerp(place.rotation, target, t));
    wheelTran = world * (level * scale);
    wheelTran.y = 0;
    turned = true;
  }
};

}  // namespace

// The suspension parts sit on their wheels' points, and the steering parts ease toward their
// wheels' look points, all worked out in the body's frame.
void Tractor_01::frontAxle() {
  FrontAxle& x = axle;
  const float t = clamp(scene().time().deltaTime() * x.trunSpeed, 0, 1);
  const float scale = frameScale(node());
  if (scale == 0) {
    followPoint(x.suspensionFL, x.wheelFL_Suspension);
    followPoint(x.suspensionFR, x.wheelFR_Suspension);
    turnSteeringPart(x.wheelLook_FL, x.susLook_FL, t, x.wheelTran, x.lastPos);
    turnSteeringPart(x.wheelLook_FR, x.susLook_FR, t, x.wheelTran, x.lastPos);
    return;
  }
  const Quat world = node().rotation();
  BodyAxle b{.body = node(), .scale = scale, .world = world, .up = glm::inverse(world) * kUp};
  b.follow(x.suspensionFL, x.wheelFL_Suspension);
  b.follow(x.suspensionFR, x.wheelFR_Suspension);
  b.turn(x.wheelLook_FL, x.susLook_FL, t, x.wheelTran, x.lastPos);
  b.turn(x.wheelLook_FR, x.susLook_FR, t, x.wheelTran, x.lastPos);
  // The world target of the last part turned, as the world path makes it: once, not per part.
  if (b.turned) x.lastPos = lookRotation(-x.wheelTran, kUp);
}

void Tractor_01::lableSwitch() {
  rideAlong(Lable, rg);
}

}  // namespace furrow
