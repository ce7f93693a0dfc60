// Analytics events as JSON lines in the data folder, with the rate prompt's events as the game
// sends them.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/analytics/Analytics.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

// Every call runs inside one engine, and the file is read only after all four, so the line order
// checked below is the order of the calls.
TEST(Analytics, EventsAreAppendedAsJsonLines) {
  TempDir data;
  ComponentRegistry registry;
  Engine engine(registry);
  ASSERT_TRUE(engine.service<Storage>().openIn(data.path()));
  Analytics& analytics = engine.service<Analytics>();
  EXPECT_TRUE(analytics.customEvent("rate_app", {{"rate_app", int64_t{5}}}));
  EXPECT_TRUE(analytics.customEvent("rate_type", {{"rate_type", std::string("Rate later")}}));
  // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such a string unless
  // told to replace or ignore it.
  EXPECT_TRUE(
      analytics.customEvent("mixed", {{"f", 0.5}, {"b", true}, {"s", std::string("\xff")}}));
  EXPECT_FALSE(analytics.customEvent("", {}));

  // Read back while the engine is still alive, so an event must be in the file without the service
  // being destroyed first.
  std::ifstream in(data / Analytics::kFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // The fourth call, with the empty name, returned false and must leave no line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "rate_app");
  EXPECT_EQ(lines[0]["values"], nlohmann::json({{"rate_app", 5}}));
  EXPECT_EQ(lines[1]["event"], "rate_type");
  EXPECT_EQ(lines[1]["values"], nlohmann::json({{"rate_type", "Rate later"}}));
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(lines[2]["values"]["f"], 0.5);
  EXPECT_EQ(lines[2]["values"]["b"], true);
  EXPECT_TRUE(lines[2]["values"]["s"].is_string());  // invalid UTF-8 replaced, event kept
}
