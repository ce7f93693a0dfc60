#pragma once
// JsonDocument: a parsed JSON text, read-only, for the scene loader. Strings point into the text
// the document keeps; values live in a few large blocks the document owns, so parsing a prefab
// makes a handful of allocations instead of several per value, and dropping it frees them at
// once. Objects keep their members sorted by key, a repeated key keeping its last value (as the
// JSON library the rest of the game uses does), so messages come out in the same order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace furrow {

class JsonValue {
 public:
  enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
  struct Member;

  Type type() const { return type_; }
  bool is_null() const { return type_ == Type::Null; }
  bool is_boolean() const { return type_ == Type::Boolean; }
  bool is_number() const { return is_number_integer() || type_ == Type::Float; }
  bool is_number_integer() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
  bool is_number_unsigned() const { return type_ == Type::Unsigned; }
  bool is_string() const { return type_ == Type::String; }
  bool is_array() const { return type_ == Type::Array; }
  bool is_object() const { return type_ == Type::Object; }

  // Elements of a list, members of an object; none for null, one for any other value.
  size_t size() const;
  bool empty() const { return size() == 0; }
  // The element `i` of a list (which must have it).
  const JsonValue& operator[](size_t i) const { return items_[i]; }
  // The member `key` of an object, or a null value.
  const JsonValue& operator[](std::string_view key) const;
  // The member `key` of an object, or end() (null) if it has none or this is no object.
  const JsonValue* find(std::string_view key) const;
  const Member* findMember(std::string_view key) const;  // the same, with its key
  const JsonValue* end() const { return nullptr; }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // An object's members in key order (none for anything else).
  std::span<const Member> items() const;
  std::span<const JsonValue> elements() const;

  std::string_view text() const { return {text_, size_}; }
  // The value as T: a number converts as static_cast does; a mismatch gives T's default.
  template <class T>
  T get() const;

 private:
  friend class JsonParser;

  Type type_ = Type::Null;
  uint32_t size_ = 0;  // bytes of a string, elements of a list, members of an object
  union {
    bool boolean_;
    int64_t integer_;
    uint64_t unsigned_;
    double float_;
    const char* text_;
    const JsonValue* items_;
    const Member* members_;
  };

 public:
  JsonValue() : integer_(0) {}
};

struct JsonValue::Member {
  std::string_view key;
  JsonValue value;
};

template <class T>
T JsonValue::get() const {
  if constexpr (std::is_same_v<T, bool>) {
    return type_ == Type::Boolean && boolean_;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return type_ == Type::String ? std::string(text_, size_) : std::string();
  } else {
    static_assert(std::is_arithmetic_v<T>, "a JSON value reads as a number, bool or string");
    switch (type_) {
      case Type::Integer:
        return static_cast<T>(integer_);
      case Type::Unsigned:
        return static_cast<T>(unsigned_);
      case Type::Float:
        return static_cast<T>(float_);
      default:
        return T{};
    }
  }
}

class JsonDocument {
 public:
  // Lists and objects nested deeper are left to the library (which refuses them).
  static constexpr int kMaxDepth = 256;

  // Parses `text` with // and /* */ comments allowed wherever white space is, taking the text
  // over. Null, with `text` left as it was, if it is not JSON or holds what only the JSON library
  // reads (a \u escape, a number beyond a double): the caller asks the library, so messages and
  // values stay as they were.
  static std::optional<JsonDocument> parse(std::string& text);
  // The same values as the JSON library's tree `tree`, for texts parse() leaves to it.
  static JsonDocument copyOf(const nlohmann::json& tree);

  const JsonValue& root() const { return root_; }

 private:
  friend class JsonArena;

  std::unique_ptr<std::string> text_;  // stable address: strings point into it
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  JsonValue root_;
};

}  // namespace furrow
