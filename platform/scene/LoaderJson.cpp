#include "platform/scene/LoaderJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace furrow::loader {

// A regular file in one read of its size: copying through a string stream was a twentieth of a
// start. Anything else (a pipe, a folder) goes through the stream as before.
std::optional<std::string> readTextFile(const std::string& path) {
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(path, error);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  if (!regular) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::string text(error ? 0 : static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));  // a file cut short meanwhile keeps what was read
  return text;
}

namespace {
// nlohmann's message starts with its own codes; the part after " - " says what went wrong.
std::string syntaxDetail(const std::string& what) {
  size_t dash = what.find(" - ");
  return dash == std::string::npos ? what : what.substr(dash + 3);
}

std::string lineAndColumn(const std::string& text, size_t offset) {
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first bracket that opens level kMaxJsonDepth + 1, or npos. Strings and
// comments are skipped; a malformed text is left for the parser to describe.
size_t tooDeep(const std::string& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

}  // namespace

std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error) {
  if (const size_t at = tooDeep(text); at != std::string::npos) {
    error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
            lineAndColumn(text, at);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is one past the last character read.
    size_t last = std::min(e.byte, text.size() + 1);
    error = "JSON syntax error at " + lineAndColumn(text, last > 0 ? last - 1 : 0) + ": " +
            syntaxDetail(e.what());
  } catch (const nlohmann::json::out_of_range& e) {
    // A number beyond a double; the library names the number but not where it stands.
    const std::string what = e.what();
    const size_t open = what.find('\''), close = what.rfind('\'');
    const std::string number =
        open < close ? what.substr(open + 1, close - open - 1) : std::string();
    const size_t at = number.empty() ? std::string::npos : text.find(number);
    error = "number " + number + " is beyond the range of numbers" +
            (at == std::string::npos ? std::string() : " at " + lineAndColumn(text, at));
  } catch (const nlohmann::json::exception& e) {
    error = std::string("JSON error: ") + syntaxDetail(e.what());
  }
  return std::nullopt;
}

// The library's parser stays the reference: what the fast one does not take (an error, a \u
// escape, a number beyond a double) it parses or explains, with its own words.
std::optional<JsonDocument> parseDocument(std::string text, std::string& error) {
  static_assert(JsonDocument::kMaxDepth == kMaxJsonDepth);
  if (std::optional<JsonDocument> doc = JsonDocument::parse(text)) return doc;
  std::optional<nlohmann::json> tree = parseJson(text, error);  // deep texts are refused here
  if (!tree) return std::nullopt;
  return JsonDocument::copyOf(*tree);
}

std::string step(std::string_view key) {
  std::string out = "/";
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

namespace {
// A number as the JSON library writes it, so messages keep their digits.
std::string numberText(const Json& j) {
  if (j.type() == Json::Type::Integer) return nlohmann::json(j.get<int64_t>()).dump();
  if (j.type() == Json::Type::Unsigned) return nlohmann::json(j.get<uint64_t>()).dump();
  return nlohmann::json(j.get<double>()).dump();
}
}  // namespace

std::string describe(const Json& j) {
  switch (j.type()) {
    case Json::Type::Null:
      return "null";
    case Json::Type::Boolean:
      return j.get<bool>() ? "true" : "false";
    case Json::Type::String: {
      std::string s = j.get<std::string>();
      if (s.size() > 40) s = s.substr(0, 37) + "...";
      return "text \"" + s + "\"";
    }
    case Json::Type::Array:
      return "a list of " + std::to_string(j.size());
    case Json::Type::Object:
      return "an object";
    default:
      return "the number " + numberText(j);
  }
}

namespace {
bool mismatch(const Json& j, const char* expected, std::string& error) {
  error = std::string("expected ") + expected + ", found " + describe(j);
  return false;
}

// A float field holding a number it cannot: it would load as an infinity.
bool outOfRange(const Json& j, std::string& error) {
  error = "the number " + numberText(j) + " is beyond the range of a float (about 3.4e38)";
  return false;
}

template <int N, class V>
bool convertVector(const Json& j, V& out, const char* expected, std::string& error) {
  if (!j.is_array() || j.size() != N) return mismatch(j, expected, error);
  V v{};
  for (int i = 0; i < N; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) return mismatch(j, expected, error);
    v[i] = j[static_cast<size_t>(i)].get<float>();
    if (!std::isfinite(v[i])) return outOfRange(j[static_cast<size_t>(i)], error);
  }
  out = v;
  return true;
}
}  // namespace

bool convert(const Json& j, bool& out, std::string& error) {
  if (!j.is_boolean()) return mismatch(j, "true or false", error);
  out = j.get<bool>();
  return true;
}

bool convert(const Json& j, int& out, std::string& error) {
  if (!j.is_number_integer()) return mismatch(j, "a whole number", error);
  if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                             : j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                   j.get<int64_t>() > std::numeric_limits<int>::max())
    return mismatch(j, "a whole number that fits an int", error);
  out = j.get<int>();
  return true;
}

bool convert(const Json& j, float& out, std::string& error) {
  if (!j.is_number()) return mismatch(j, "a number", error);
  const float value = j.get<float>();
  if (!std::isfinite(value)) return outOfRange(j, error);
  out = value;
  return true;
}

bool convert(const Json& j, double& out, std::string& error) {
  if (!j.is_number()) return mismatch(j, "a number", error);
  out = j.get<double>();
  return true;
}

bool convert(const Json& j, std::string& out, std::string& error) {
  if (!j.is_string()) return mismatch(j, "text", error);
  out = j.get<std::string>();
  return true;
}

bool convert(const Json& j, Vec2& out, std::string& error) {
  return convertVector<2>(j, out, "a list of 2 numbers", error);
}

bool convert(const Json& j, Vec3& out, std::string& error) {
  return convertVector<3>(j, out, "a list of 3 numbers", error);
}

bool convert(const Json& j, Vec4& out, std::string& error) {
  return convertVector<4>(j, out, "a list of 4 numbers", error);
}

bool convert(const Json& j, Key& out, std::string& error) {
  if (!j.is_string()) return mismatch(j, "a key name", error);
  std::optional<Key> key = keyFromName(j.get<std::string>());
  if (!key) {
    error = "unknown key name \"" + j.get<std::string>() + "\"";
    return false;
  }
  out = *key;
  return true;
}

bool convert(const Json& j, Quat& out, std::string& error) {
  Vec3 degrees;
  if (!convertVector<3>(j, degrees, "Euler degrees [x, y, z]", error)) return false;
  out = fromEuler(degrees);
  return true;
}

std::string normalizePath(std::string_view path) {
  std::string out;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + std::string(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return out;
}

}  // namespace furrow::loader
