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

  // The prompt and analytics both live as long as the engine, so the listener may hold them.
  RatePrompt& prompt = engine().service<RatePrompt>();
  Analytics& analytics = engine().service<Analytics>();
  prompt.setListener({
      [&analytics](int stars) { AnalyticsManager::ReportRateApp(analytics, stars); },
      [&analytics](const std::string& how) { AnalyticsManager::ReportRateType(analytics, how); },
  });
  prompt.init(launches_);
  prompt.offer();
}

}  // namespace furrow
