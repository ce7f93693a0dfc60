// The loader's own JSON documents hold exactly what the JSON library would read from the same
// text, and a text either refuses gets the library's message.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/LoaderJson.h"

namespace furrow {
namespace {

using nlohmann::json;

// Same types, values, member order and lengths all the way down; `at` says where they differ.
void expectSame(const JsonValue& mine, const json& theirs, const std::string& at) {
  using T = JsonValue::Type;
  switch (theirs.type()) {
    case json::value_t::null:
      EXPECT_EQ(mine.type(), T::Null) << at;
      break;
    case json::value_t::boolean:
      ASSERT_EQ(mine.type(), T::Boolean) << at;
      EXPECT_EQ(mine.get<bool>(), theirs.get<bool>()) << at;
      break;
    case json::value_t::number_integer:
      ASSERT_EQ(mine.type(), T::Integer) << at;
      EXPECT_EQ(mine.get<int64_t>(), theirs.get<int64_t>()) << at;
      break;
    case json::value_t::number_unsigned:
      ASSERT_EQ(mine.type(), T::Unsigned) << at;
      EXPECT_EQ(mine.get<uint64_t>(), theirs.get<uint64_t>()) << at;
      break;
    case json::value_t::number_float:
      ASSERT_EQ(mine.type(), T::Float) << at;
      EXPECT_EQ(mine.get<double>(), theirs.get<double>()) << at;  // bit for bit, not nearly
      break;
    case json::value_t::string:
      ASSERT_EQ(mine.type(), T::String) << at;
      EXPECT_EQ(mine.get<std::string>(), theirs.get<std::string>()) << at;
      break;
    case json::value_t::array:
      ASSERT_EQ(mine.type(), T::Array) << at;
      ASSERT_EQ(mine.size(), theirs.size()) << at;
      for (size_t i = 0; i < theirs.size(); ++i)
        expectSame(mine[i], theirs[i], at + "/" + std::to_string(i));
      break;
    case json::value_t::object: {
      ASSERT_EQ(mine.type(), T::Object) << at;
      ASSERT_EQ(mine.size(), theirs.size()) << at;
      size_t i = 0;
      for (const auto& [key, value] : theirs.items()) {
        EXPECT_EQ(mine.items()[i].key, key) << at;
        expectSame(mine.items()[i].value, value, at + "/" + key);
        EXPECT_TRUE(mine.contains(key)) << at + "/" + key;
        ++i;
      }
      break;
    }
    default:
      ADD_FAILURE() << at << ": unexpected library type";
  }
}

TEST(JsonDocument, ReadsWhatTheLibraryReads) {
  // Each text, and whether the loader's own parser takes it (the rest go through the library).
  const std::pair<std::string, bool> texts[] = {
      {R"({"b": 1, "a": [true, false, null], "c": {"z": "x", "y": {}}, "e": []})", true},
      // Repeated keys keep the last value; keys sort as bytes.
      {R"({"k": 1, "K": 2, "k": 3, "_": 4, "kk": 5, "k": {"n": 6}})", true},
      // Whole numbers stay whole while they fit 64 bits; the rest are doubles.
      {R"([0, -0, 7, -7, 9223372036854775807, -9223372036854775808, 18446744073709551615,
           18446744073709551616, -9223372036854775809, 0.1, -2.5e-3, 1E5, 1e+2, 3.4028235e38,
           2.2250738585072014e-308, 0.30000000000000004])",
       true},
      {"[1e-400]", false},  // below the smallest double: the library reads it as 0
      // Escapes and UTF-8 (Turkish, a 4-byte sign); \u escapes are the library's.
      {R"(["a\"b\\c\/d\b\f\n\r\t", "çalıştır 🚜", ""])", true},
      {R"(["\u00e7\u011f\ud83d\ude9c"])", false},
      // Comments wherever white space may stand, a byte-order mark first.
      {"\xEF\xBB\xBF // leading\n{ /* in */ \"a\" /**/ : // x\n [1 /* , */, 2] } // trailing",
       true},
      // Every kind of white space, a comment that ends at a carriage return, spaces and DEL
      // inside strings.
      {"{\t\"a b\"\r\n:\t\" x\x7Fy \", // to a CR\r\"c\": 1 }", true},
      {"  \"just a string\"  ", true},
      {"-12.5e1", true},
  };
  const std::string deepest = std::string(256, '[') + std::string(256, ']');
  std::vector<std::pair<std::string, bool>> all(std::begin(texts), std::end(texts));
  all.emplace_back(deepest, true);
  for (const auto& [text, fast] : all) {
    std::string copy = text;
    EXPECT_EQ(JsonDocument::parse(copy).has_value(), fast) << text;
    std::string error;
    std::optional<JsonDocument> doc = loader::parseDocument(text, error);
    ASSERT_TRUE(doc) << text << ": " << error;
    expectSame(doc->root(), json::parse(text, nullptr, true, true), text.substr(0, 60));
  }
  // Many members take the sort for long objects; the last of each repeated key wins.
  std::string many = "{";
  for (int i = 0; i < 300; ++i)
    many += "\"k" + std::to_string(i % 150) + "\": " + std::to_string(i) + (i < 299 ? ", " : "}");
  std::string error;
  std::optional<JsonDocument> doc = loader::parseDocument(many, error);
  ASSERT_TRUE(doc) << error;
  expectSame(doc->root(), json::parse(many), "many");
  EXPECT_EQ(doc->root()["k7"].get<int>(), 157);
  EXPECT_TRUE(doc->root()["missing"].is_null());
}

// Decimals of every length and scale read as the nearest double, bit for bit: short ones take
// a shortcut of one multiplication or division, the rest the full conversion.
TEST(JsonDocument, DecimalsReadAsTheNearestDouble) {
  std::mt19937_64 random(19);
  auto digits = [&](int n, bool leadingZero) {
    std::string s;
    for (int i = 0; i < n; ++i)
      s += static_cast<char>('0' + (i == 0 && !leadingZero ? 1 + random() % 9 : random() % 10));
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    text += random() % 5 == 0 ? "0" : digits(1 + static_cast<int>(random() % 12), false);
    const bool point = random() % 4 != 0;
    if (point) text += "." + digits(1 + static_cast<int>(random() % 14), true);
    if (!point || random() % 3 == 0)
      text += (random() % 2 ? "e" : "E") + std::string(random() % 2 ? "-" : "") +
              std::to_string(random() % 30);
    std::string list = "[" + text + "]";
    std::optional<JsonDocument> doc = JsonDocument::parse(list);
    ASSERT_TRUE(doc) << text;
    ASSERT_EQ(doc->root()[0].type(), JsonValue::Type::Float) << text;
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    EXPECT_EQ(std::bit_cast<uint64_t>(doc->root()[0].get<double>()),
              std::bit_cast<uint64_t>(expected))
        << text;
  }
}

TEST(JsonDocument, RefusesWhatTheLibraryRefusesWithItsMessage) {
  const char* texts[] = {
      "",
      "{",
      "[1, 2,]",
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "{a: 1}",
      "[01]",
      "[1.]",
      "[.5]",
      "[1e]",
      "[-]",
      "[1e999]",
      "tru",
      "nul",
      "[true false]",
      "{} {}",
      "\"tab\tinside\"",
      "\"bad escape \\x\"",
      "\"lone surrogate \\ud83d\"",
      "\"cut \xC3\"",
      "\"overlong \xC0\xAF\"",
      "\"surrogate in UTF-8 \xED\xA0\x80\"",
      "[1] /* never closed",
      "[1] / 2",
      "\xEF\xBB",
  };
  std::vector<std::string> all(std::begin(texts), std::end(texts));
  all.push_back(std::string(257, '[') + std::string(257, ']'));  // one level too deep
  for (const std::string& text : all) {
    std::string mine, theirs;
    EXPECT_FALSE(loader::parseDocument(text, mine)) << text;
    EXPECT_FALSE(loader::parseJson(text, theirs)) << text;
    EXPECT_FALSE(mine.empty()) << text;
    EXPECT_EQ(mine, theirs) << text;
  }
}

}  // namespace
}  // namespace furrow
