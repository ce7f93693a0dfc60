/*
 * Each frame runs a fixed list of rows, and a row ties an actuator's select key and direction flag
 * to the member function that steps it. All rows and the swivel read joint 0's two direction keys.
 * The swivel has no direction flag. The rams are aimed in the late step, once the joints have
 * moved.
 */
#include "implements/Trailer_5.h"

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/KeyPair.h"
#include "tractor/hydraulics/Swivel.h"

namespace furrow {

// A slide without a node does nothing. One call covers at most speed * t: 0.5 units per second
// over a 0.02 s frame gives 0.01 units.
void Slide::step(float speed) const {
  if (!target) return;
  const float t = target->scene().time().deltaTime();
  target->setLocalPosition(
      moveTowards(target->localPosition(), forward ? forwardPos : rearPos, speed * t));
}

void Trailer_5::start() {
  gear.start(node(), kTypeName);
}

// Rows in a fixed order, each on its own: one direction key can move several actuators at once.
void Trailer_5::frameStep() {
  const Input& in = scene().input();
  const Key a = joint0.Arrow_Rotate_keyA, b = joint0.Arrow_Rotate_keyB;
  // The flag goes in by reference and the op reads it back from its own actuator, so both must
  // belong to the same one; mixed up, a key would set one actuator's direction and step another.
  auto row = [&](Key select, bool& flag, void (Trailer_5::*op)()) {
    driveByKeyPair(in, a, b, select, flag, [&] { (this->*op)(); });
  };
  row(joint0.Arrow_Rotate_keyA_B, joint0.arronRot, &Trailer_5::Arrow_Rot);
  row(joint1.select, joint1.increasing, &Trailer_5::Arrow_Rot_1);
  row(joint2.select, joint2.increasing, &Trailer_5::Arrow_Rot_2);
  row(slide3.select, slide3.forward, &Trailer_5::Arron_3);
  row(joint4.select, joint4.increasing, &Trailer_5::Arrow_Rot_4);
  row(pair5.select, pair5.increasing, &Trailer_5::Arrow_Rot_5);
  swivel();
  row(pawL.select, pawL.forward, &Trailer_5::LapaL);
  row(pawR.select, pawR.forward, &Trailer_5::LapaR);
  row(pawLUp.select, pawLUp.forward, &Trailer_5::LapaL_Up_Down);
  row(pawRUp.select, pawRUp.forward, &Trailer_5::LapaR_Up_Down);
  WheelTrailer();
}

void Trailer_5::swivel() {
  driveSwivel(targetRot, scene().input(), joint0.Arrow_Rotate_keyA, joint0.Arrow_Rotate_keyB,
              key_AB_6, SpeedRot, scene().time().deltaTime());
}

void Trailer_5::physicsStep() {
  gear.physicsStep(scene().input());
}

void Trailer_5::lateStep() {
  const Scene& s = scene();
  for (Ram& ram : rams) ram.aim(s);
}

void Trailer_5::Arrow_Rot() {
  joint0.step();
}
void Trailer_5::Arrow_Rot_1() {
  // Axis and speed are passed in at each call, so a change to joint 0's speed also reaches joints
  // 1, 2, 4 and the pair on their next step.
  joint1.joint(XAxis, joint0.Arrow_RotateSpeed).step();
}
void Trailer_5::Arrow_Rot_2() {
  joint2.joint(XAxis, joint0.Arrow_RotateSpeed).step();
}
void Trailer_5::Arrow_Rot_4() {
  joint4.joint(XAxis, joint0.Arrow_RotateSpeed).step();
}
void Trailer_5::Arrow_Rot_5() {
  pair5.joint(XAxis, joint0.Arrow_RotateSpeed).step();
}
void Trailer_5::Arron_3() {
  slide3.step(speed);
}
void Trailer_5::LapaL() {
  pawL.step(speed_Laopa);
}
void Trailer_5::LapaR() {
  pawR.step(speed_Laopa);
}
void Trailer_5::LapaL_Up_Down() {
  pawLUp.step(speed_Laopa);
}
void Trailer_5::LapaR_Up_Down() {
  pawRUp.step(speed_Laopa);
}

void Trailer_5::WheelTrailer() {
  gear.placeWheels(node());
}

}  // namespace furrow
