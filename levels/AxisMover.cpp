/*
 * Turns the two axis values into a world-space move, scaled by speed and frame time, with height
 * left alone.
 */
#include "levels/AxisMover.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void AxisMover::frameStep() {
  const float step = speed * scene().time().deltaTime();
  const Vec3 move(scene().input().getAxis(Axis::Horizontal) * step, 0,
                  scene().input().getAxis(Axis::Vertical) * step);
  // With no move, the position is not written.
  if (move != Vec3(0)) node().setPosition(node().position() + move);
}

}  // namespace furrow
