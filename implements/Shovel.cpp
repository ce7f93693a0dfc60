/*
 * Keys move the joint in frameStep; the ram is aimed separately, in lateStep, to follow it.
 */
#include "implements/Shovel.h"

#include "platform/scene/Scene.h"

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
  ram.aim(scene());
}

}  // namespace furrow
