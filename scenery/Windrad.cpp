#include "scenery/Windrad.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void Windrad::start() {
  angle = 0;
}

void Windrad::frameStep() {
  // The remainder keeps the dividend's sign, so a reversed wheel still steps backwards, and a
  // wheel set faster than a turn per frame never jumps by more than one turn.
  angle += std::fmod(scene().time().deltaTime() * speed, 360.0f);
  node().setLocalEulerAngles(Vec3(0, 0, angle));
}

}  // namespace furrow
