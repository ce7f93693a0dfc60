#include "implements/Trailer.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/hydraulics/CylinderPair.h"

namespace furrow {

TwoPositionJoint Trailer::lid() {
  return {.node = my_object,
          .target = tRotation,
          .swingAngle = angelFB,
          .axis = kSwingAxisLift,
          .smoothing = smooth};
}

void Trailer::start() {
  gear.start(node(), kTypeName);
  tipping.start();
  lid().start();
}

void Trailer::frameStep() {
  if (kal) damperac();
  if (indir) damperkapat();
  WheelTrailer();
  tipping.keys(scene().input());
  if (scene().input().getKeyDown(key)) toggle(a, {lid()});
  lid().glide();
}

void Trailer::physicsStep() {
  gear.physicsStep(scene().input());
}

void Trailer::lateStep() {
  aimCylinderPair(pisA, pisB);
}

// The buttons open and close without looking at the lid's flag, so two opens in a row swing the
// lid twice as far; only the key chooses its way by the flag.
void Trailer::kapakac() {
  lid().swingOut();
  a = false;
}

void Trailer::kapakkapat() {
  lid().swingBack();
  a = true;
}

void Trailer::Arrow_Rot() {
  tipping.step();
}

void Trailer::WheelTrailer() {
  gear.placeWheels(node());
}

void Trailer::damperac() {
  Arrow_Rot();
  tipping.arronRot = false;
}

void Trailer::damperkapat() {
  Arrow_Rot();
  tipping.arronRot = true;
}

}  // namespace furrow
