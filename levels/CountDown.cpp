#include "levels/CountDown.h"

#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace furrow {

std::string CountDown::label(float seconds) {
  // nearbyint rounds in the default mode, to nearest with halves to even: 58.5 shows as 58.
  // Going through an integer also keeps a just-below-zero value from showing as "-0".
  const long long whole = std::llrint(std::nearbyint(static_cast<double>(seconds)));
  return "Time:" + std::to_string(whole);
}

void CountDown::frameStep() {
  timeLeft -= scene().time().deltaTime();
  if (text) text->text = label(timeLeft);
  if (timeLeft < 0) {
    timeLeft = 0;
    engine().time().setTimeScale(0);
    if (Basarisiz) Basarisiz->setActive(true);
  }
}

void CountDown::zamanduzelt() {
  engine().time().setTimeScale(1);
}

}  // namespace furrow
