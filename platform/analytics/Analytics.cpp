/*
 * Turns an event into one compact JSON line and appends it to a file in the storage folder. The
 * file is opened anew for each event, so no handle or buffered text is carried from one call to
 * the next. An empty name or a failed write ends in a log line and false.
 */
#include "platform/analytics/Analytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/Storage.h"

namespace furrow {

namespace {

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace

Analytics::Analytics(Engine& engine) : engine_(engine) {}

std::filesystem::path Analytics::file() {
  return engine_.service<Storage>().folder() / kFileName;
}

bool Analytics::customEvent(std::string_view name, const AnalyticsValues& values) {
  if (name.empty()) {
    engine_.log().write("analytics event without a name not sent");
    return false;
  }
  nlohmann::json line = {{"event", name}, {"time", utcNow()}, {"values", nlohmann::json::object()}};
  for (const auto& [key, value] : values)
    std::visit([&line, &k = key](const auto& v) { line["values"][k] = v; }, value);
  // Text from the game that is not valid UTF-8 is replaced rather than losing the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::ofstream out(file(), std::ios::app);
  out << text << '\n';
  // The stream buffers, so a full disk may show only here. A failed open has already set the state
  // tested below.
  out.flush();
  if (!out) {
    engine_.log().write("analytics event " + std::string(name) + " not written to " +
                        file().string());
    return false;
  }
  return true;
}

}  // namespace furrow
