#include "services/GameManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/loop/Engine.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/storage/Storage.h"
#include "services/AnalyticsManager.h"

namespace furrow {

void GameManager::Init() {
  Storage& settings = engine().service<Storage>();
  launches_ = static_cast<int>(settings.getInt(kCounterKey, 0) + 1);
  (void)settings.setInt(kCounterKey, launches_);  // a failed write is logged by the store

  RatePrompt& prompt = engine().service<RatePrompt>();
  AnalyticsManager::listenTo(prompt, engine().service<Analytics>());
  // Only counted here: the prompt is offered after real play, on the level-select screen.
  prompt.init(launches_);
}

}  // namespace furrow
