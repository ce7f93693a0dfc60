/*
 * Hands each engine callback on to the running gear: wheels are placed every frame, physics steps
 * pass the input.
 */
#include "implements/TrailerNull.h"

#include "platform/scene/Scene.h"

namespace furrow {

void TrailerNull::start() {
  gear.start(node(), kTypeName);
}

void TrailerNull::frameStep() {
  WheelTrailer();
}

void TrailerNull::physicsStep() {
  gear.physicsStep(scene().input());
}

void TrailerNull::WheelTrailer() {
  gear.placeWheels(node());
}

}  // namespace furrow
