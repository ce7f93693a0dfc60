#include "implements/Trailer.h"

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void Trailer::start() {
  gear.start(node(), kTypeName);
  tipping.start();
  lid.joint().start();
}

void Trailer::frameStep() {
  if (kal) damperac();
  if (indir) damperkapat();
  WheelTrailer();
  tipping.keys(scene().input());
  if (scene().input().getKeyDown(lid.key)) toggle(lid.a, {lid.joint()});
  lid.joint().glide(scene().time().deltaTime());
}

void Trailer::physicsStep() {
  gear.physicsStep(scene().input());
}

void Trailer::lateStep() {
  ram.aim(scene());
}

// The buttons open and close without looking at the lid's flag, so two opens in a row swing the
// lid twice as far; only the key chooses its way by the flag.
void Trailer::kapakac() {
  lid.joint().swingOut();
  lid.a = false;
}

void Trailer::kapakkapat() {
  lid.joint().swingBack();
  lid.a = true;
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
