#pragma once
// AnalyticsManager: the rate prompt's outcome as analytics events. Stateless: each report is one
// custom event whose name and only key are the same string, "rate_app" (the stars given) or
// "rate_type" (how the player left the prompt). A failed send is ignored.

#include <string>

namespace furrow {

class Analytics;
class RatePrompt;

class AnalyticsManager {
 public:
  static constexpr const char* kRateApp = "rate_app";    // event: the stars given
  static constexpr const char* kRateType = "rate_type";  // event: what the player chose

  static void ReportRateApp(Analytics& analytics, int stars);
  static void ReportRateType(Analytics& analytics, const std::string& type);
  // Routes the prompt's outcome here. Both live as long as the engine, so the prompt may hold
  // the analytics service.
  static void listenTo(RatePrompt& prompt, Analytics& analytics);
};

}  // namespace furrow
