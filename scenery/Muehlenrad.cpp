/*
 * Adds deltaTime times kSpeed to one angle each frame, so 0.02 s turns the wheel by 1 degree.
 */
#include "scenery/Muehlenrad.h"

#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void Muehlenrad::start() {
  zrot = 0;
}

void Muehlenrad::frameStep() {
  zrot += scene().time().deltaTime() * kSpeed;
  node().setLocalEulerAngles(Vec3(0, 0, zrot));
}

}  // namespace furrow
