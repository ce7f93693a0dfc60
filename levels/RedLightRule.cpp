/*
 * Fines a tagged collider that enters on red, then takes the notice down after its time. One
 * timer, sinceFine, serves both the cooldown and the notice.
 */
#include "levels/RedLightRule.h"

#include "levels/CountDown.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "scenery/TrafficLightPhases.h"
#include "scenery/TrafficLightsEU.h"

namespace furrow {

void RedLightRule::start() {
  if (notice) notice->setActive(false);
}

bool RedLightRule::isRed() const {
  return light &&
         traffic_lights::lampLit(light->mode(), light->crossway_direction, traffic_lights::kRed);
}

void RedLightRule::frameStep() {
  sinceFine += scene().time().deltaTime();
  // Several stop lines may share one notice: each hides only the notice it showed.
  if (showing && sinceFine >= noticeTime) {
    showing = false;
    if (notice) notice->setActive(false);
  }
}

void RedLightRule::onTriggerEnter(const Contact& contact) {
  if (!contact.other || !contact.other->compareTag(kPlayerTag)) return;
  // The timer starts at a huge value, so the first red crossing is not held back by the cooldown.
  if (sinceFine < cooldown || !isRed()) return;
  ++finesCount;
  sinceFine = 0;
  // The clock stops at zero: a penalty of 10 turns 25 into 15, but 7 into 0.
  if (clock) clock->timeLeft = clock->timeLeft > penalty ? clock->timeLeft - penalty : 0;
  showing = true;
  if (notice) notice->setActive(true);
}

}  // namespace furrow
