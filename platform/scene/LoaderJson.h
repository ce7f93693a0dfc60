#pragma once
// JSON helpers of the scene loader: parsing with comments, reading files, converting values
// with a one-line reason on failure, and JSON paths. Included only by the loader's .cpp files.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/JsonDocument.h"

namespace furrow::loader {

using Json = JsonValue;

inline JsonRef refOf(const Json& j) {
  return JsonRef(&j);
}
inline const Json& deref(JsonRef r) {
  return *static_cast<const Json*>(r.get());
}

// The whole file, or nothing if it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);
// Parses JSON with // and /* */ comments; a syntax error gives its line and column in `error`.
// Deeper documents are refused before parsing: nothing we write needs more, and a hostile one
// would exhaust the stack of the code that walks it.
constexpr int kMaxJsonDepth = 256;
std::optional<nlohmann::json> parseJson(const std::string& text, std::string& error);
// The same for the scene loader, into a JsonDocument (faster to make, read and drop).
std::optional<JsonDocument> parseDocument(std::string text, std::string& error);

// A JSON path step: the key with '~' and '/' escaped, after a '/'.
std::string step(std::string_view key);
inline std::string step(size_t index) {
  return "/" + std::to_string(index);
}

// A short picture of a value for messages: "text \"fast\"", "a number (3)", "an object".
std::string describe(const Json& j);

// Conversions: false with `error` ("expected a number, found text \"fast\"") on a mismatch.
bool convert(const Json& j, bool& out, std::string& error);
bool convert(const Json& j, int& out, std::string& error);
bool convert(const Json& j, float& out, std::string& error);
bool convert(const Json& j, double& out, std::string& error);
bool convert(const Json& j, std::string& out, std::string& error);
bool convert(const Json& j, Vec2& out, std::string& error);
bool convert(const Json& j, Vec3& out, std::string& error);
bool convert(const Json& j, Vec4& out, std::string& error);
bool convert(const Json& j, Key& out, std::string& error);
bool convert(const Json& j, Quat& out, std::string& error);  // Euler degrees [x, y, z]

// A path with empty and "." steps dropped: "./Body//Wheel FL/" is "Body/Wheel FL".
std::string normalizePath(std::string_view path);

}  // namespace furrow::loader
