#include "implements/Shovel.h"

#include "platform/scene/Scene.h"
#include "tractor/hydraulics/CylinderPair.h"

namespace furrow {

void Shovel::start() {
  tilt.start();
}

void Shovel::Arrow_Rot() {
  tilt.step();
}

void Shovel::frameStep() {
  tilt.keys(scene().input());
}

void Shovel::lateStep() {
  aimCylinderPair(pisA, pisB);
}

}  // namespace furrow
