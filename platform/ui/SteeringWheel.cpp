/*
 * Each frame sets the turn from the held finger or eases it to zero, then passes it to the rim and
 * the Horizontal touch axis.
 */
#include "platform/ui/SteeringWheel.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/math/Math.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace furrow {

void SteeringWheel::frameStep() {
  const Button* button = node().getComponent<Button>();
  const Image* face = node().getComponent<Image>();
  const bool held = button && face && button->pressed();
  if (held) {
    const Rect r = face->rect();
    const float centre = r.min.x + r.size.x * 0.5f;
    // A wheel 200 units wide with reach 0.5 has full = 100, so a finger 50 right of centre gives
    // 0.5; the floor of 1 avoids dividing by zero.
    const float full = std::max(r.size.x * reach, 1.0f);
    turn_ = clamp((button->pointerPoint().x - centre) / full, -1.0f, 1.0f);
  } else {
    // Real time: the wheel springs back even while the game is paused.
    turn_ = moveTowards(turn_, 0.0f, springBack * scene().time().unscaledDeltaTime());
  }
  if (rim) rim->setLocalEulerAngles(Vec3(0, 0, -turn_ * lockAngle));
  if (held || turn_ != 0) {
    scene().input().setTouchAxis(Axis::Horizontal, turn_);
    steering_ = true;
  } else if (steering_) {
    // Cleared once on coming to rest; clearing on every idle frame would wipe what another
    // control, such as TiltSteering, wrote.
    scene().input().setTouchAxis(Axis::Horizontal, std::nullopt);
    steering_ = false;
  }
}

void SteeringWheel::onDisable() {
  turn_ = 0;
  if (steering_) scene().input().setTouchAxis(Axis::Horizontal, std::nullopt);
  steering_ = false;
  if (rim) rim->setLocalEulerAngles(Vec3(0, 0, 0));
}

}  // namespace furrow
