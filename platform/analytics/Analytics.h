#pragma once
// Analytics: custom events (a name and a map of values) appended one JSON object per line to
// analytics.jsonl in the data folder, beside the save file. A backend that uploads them can read
// that file later; nothing here talks to the network. Reach it with
// `engine().service<Analytics>()`.
//
//   {"event":"rate_app","time":"2024-05-01T10:00:00Z","values":{"rate_app":5}}

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/loop/Engine.h"

namespace furrow {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class Analytics : public EngineService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit Analytics(Engine& engine);

  // Returns whether the event was written; a failure is logged.
  bool customEvent(std::string_view name, const AnalyticsValues& values);
  std::filesystem::path file();

 private:
  Engine& engine_;
};

}  // namespace furrow
