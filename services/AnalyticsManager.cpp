/*
 * Forwards the rate prompt's two callbacks to the analytics service as custom events.
 */
#include "services/AnalyticsManager.h"

#include "platform/analytics/Analytics.h"
#include "platform/rateprompt/RatePrompt.h"

namespace furrow {

void AnalyticsManager::ReportRateApp(Analytics& analytics, int stars) {
  analytics.customEvent(kRateApp, {{kRateApp, AnalyticsValue(int64_t{stars})}});
}

void AnalyticsManager::ReportRateType(Analytics& analytics, const std::string& type) {
  analytics.customEvent(kRateType, {{kRateType, AnalyticsValue(type)}});
}

void AnalyticsManager::listenTo(RatePrompt& prompt, Analytics& analytics) {
  // The stars callback comes first, then the exit one; both capture analytics by reference, so it
  // must outlive the listener.
  prompt.setListener({
      [&analytics](int stars) { ReportRateApp(analytics, stars); },
      [&analytics](const std::string& how) { ReportRateType(analytics, how); },
  });
}

}  // namespace furrow
