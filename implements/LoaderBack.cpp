#include "implements/LoaderBack.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/KeyPair.h"
#include "tractor/hydraulics/RideAlong.h"
#include "tractor/hydraulics/Swivel.h"

namespace furrow {

void LoaderBack::PawFL() {
  pawFL.joint(ZAxis, Speed_Paw).step();
}
void LoaderBack::PawFR() {
  pawFR.joint(ZAxis, Speed_Paw).step();
}
void LoaderBack::Arrow1() {
  arm1.joint(XAxis, SpeedRot_Arrow).step();
}
void LoaderBack::Arrow2() {
  arm2.joint(XAxis, SpeedRot_Arrow).step();
}
void LoaderBack::Arrow3() {
  endPair.joint(ZAxis, SpeedRot_Arrow).step();
}

// Six independent checks, in this order; several joints may move in one frame. The left paw
// grows with key A; the right paw, the arm joints and the end pair grow with key B, so their
// keys go to the key pair the other way round.
void LoaderBack::frameStep() {
  const Input& input = scene().input();
  const Key a = Arrow_Rotate_keyA_Paw_FL;
  const Key b = Arrow_Rotate_keyB_Paw_FL;
  pawFL.joint(ZAxis, Speed_Paw).keyPair(input, a, b, pawFL.select);
  pawFR.joint(ZAxis, Speed_Paw).keyPair(input, b, a, pawFR.select);
  driveSwivel(Arrow_0, input, a, b, Arrow_Rotate0_key, SpeedRot, scene().time().deltaTime());
  arm1.joint(XAxis, SpeedRot_Arrow).keyPair(input, b, a, arm1.select);
  arm2.joint(XAxis, SpeedRot_Arrow).keyPair(input, b, a, arm2.select);
  endPair.joint(ZAxis, SpeedRot_Arrow).keyPair(input, b, a, endPair.select);
}

void LoaderBack::physicsStep() {
  rideAlong(Lable, rig_Tractor);
}

void LoaderBack::lateStep() {
  const Scene& s = scene();
  for (Ram& ram : rams) ram.aim(s);
}

}  // namespace furrow
