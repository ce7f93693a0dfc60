#include "services/AnalyticsManager.h"

#include "platform/analytics/Analytics.h"

namespace furrow {

void AnalyticsManager::ReportRateApp(Analytics& analytics, int stars) {
  analytics.customEvent(kRateApp, {{kRateApp, AnalyticsValue(int64_t{stars})}});
}

void AnalyticsManager::ReportRateType(Analytics& analytics, const std::string& type) {
  analytics.customEvent(kRateType, {{kRateType, AnalyticsValue(type)}});
}

}  // namespace furrow
