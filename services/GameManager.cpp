#include "services/GameManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/loop/Engine.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/storage/Storage.h"
#include "services/AnalyticsManager.h"

namespace furrow {

void GameManager::Init() {
  Storage& settings = engine().service<Storage>();
  // One statement, so two games on one save both count; a failed write is logged and kept.
  launches_ = static_cast<int>(settings.addInt(kCounterKey, 1).value);

  RatePrompt& prompt = engine().service<RatePrompt>();
  AnalyticsManager::listenTo(prompt, engine().service<Analytics>());
  // Only counted here: the prompt is offered after real play, on the level-select screen.
  prompt.init(launches_);
}

}  // namespace furrow
