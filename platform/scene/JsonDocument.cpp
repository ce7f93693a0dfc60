#include "platform/scene/JsonDocument.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

namespace furrow {

namespace {
constexpr size_t kBlockBytes = 32 * 1024;  // one arena block; larger requests get their own
constexpr size_t kSortedInPlace = 32;      // members sorted by insertion below this count
constexpr size_t kScannedMembers = 16;     // objects up to this size are searched key by key

// What the parser's tight loops need to know of a byte, as flags: white space, the end of a //
// comment, a character that stands for itself inside a string.
constexpr uint8_t kSpace = 1, kLineEnd = 2, kPlain = 4;

constexpr std::array<uint8_t, 256> charClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0x20; c < 0x80; ++c) classes[c] = kPlain;
  classes['"'] = classes['\\'] = 0;
  classes[' '] |= kSpace;
  classes['\t'] = kSpace;
  classes['\n'] = classes['\r'] = kSpace | kLineEnd;
  return classes;
}
constexpr std::array<uint8_t, 256> kCharClass = charClasses();

bool is(char c, uint8_t what) {
  return (kCharClass[static_cast<unsigned char>(c)] & what) != 0;
}
}  // namespace

size_t JsonValue::size() const {
  switch (type_) {
    case Type::Null:
      return 0;
    case Type::Array:
    case Type::Object:
      return size_;
    default:
      return 1;
  }
}

std::span<const JsonValue::Member> JsonValue::items() const {
  if (type_ != Type::Object) return {};
  return {members_, size_};
}

std::span<const JsonValue> JsonValue::elements() const {
  if (type_ != Type::Array) return {};
  return {items_, size_};
}

const JsonValue::Member* JsonValue::findMember(std::string_view key) const {
  if (type_ != Type::Object) return nullptr;
  const Member* end = members_ + size_;
  // Most objects are a component's or a node's few fields: comparing lengths first passes over
  // nearly every other key without reading it, which beats halving the range.
  if (size_ <= kScannedMembers) {
    for (const Member* m = members_; m != end; ++m)
      if (m->key.size() == key.size() && std::memcmp(m->key.data(), key.data(), key.size()) == 0)
        return m;
    return nullptr;
  }
  const Member* it = std::lower_bound(
      members_, end, key, [](const Member& m, std::string_view k) { return m.key < k; });
  return it != end && it->key == key ? it : nullptr;
}

const JsonValue* JsonValue::find(std::string_view key) const {
  const Member* m = findMember(key);
  return m ? &m->value : nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  static const JsonValue kNull;
  const JsonValue* v = find(key);
  return v ? *v : kNull;
}

// Builds values into a document's blocks. Shared by the parser and the copy of a library tree.
class JsonArena {
 public:
  explicit JsonArena(JsonDocument& doc) : doc_(doc) {}

  void* allocate(size_t bytes) {
    bytes = (bytes + 7) & ~size_t{7};
    if (bytes > kBlockBytes / 4) {
      doc_.blocks_.push_back(uninitialisedBlock(bytes));
      return doc_.blocks_.back().get();
    }
    if (left_ < bytes) {
      doc_.blocks_.push_back(uninitialisedBlock(kBlockBytes));
      next_ = doc_.blocks_.back().get();
      left_ = kBlockBytes;
    }
    void* out = next_;
    next_ += bytes;
    left_ -= bytes;
    return out;
  }

  // Every byte handed out is written before it is read: zeroing a block first would only touch
  // the pages of its unused end (the browser's C++ library lacks make_unique_for_overwrite).
  static std::unique_ptr<std::byte[]> uninitialisedBlock(size_t bytes) {
    return std::unique_ptr<std::byte[]>(new std::byte[bytes]);
  }

  template <class T>
  T* copy(const T* from, size_t count) {
    if (count == 0) return nullptr;
    T* to = static_cast<T*>(allocate(count * sizeof(T)));
    std::memcpy(static_cast<void*>(to), from, count * sizeof(T));
    return to;
  }

 private:
  JsonDocument& doc_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;
};

// Recursive descent over the whole text. Anything it does not take (an error, a \u escape, a
// number beyond a double) makes parse() give up, and the caller hands the text to the library.
class JsonParser {
 public:
  JsonParser(JsonDocument& doc, std::string_view text)
      : arena_(doc), p_(text.data()), end_(text.data() + text.size()) {}

  bool document(JsonValue& out) {
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    return space() && value(out) && space() && p_ == end_;
  }

  // Object members in key order, the last of a repeated key kept.
  static uint32_t sortMembers(JsonValue::Member* m, size_t n) {
    auto less = [](const JsonValue::Member& a, const JsonValue::Member& b) {
      return a.key < b.key;
    };
    if (n < kSortedInPlace) {
      for (size_t i = 1; i < n; ++i)
        for (size_t k = i; k > 0 && less(m[k], m[k - 1]); --k) std::swap(m[k], m[k - 1]);
    } else {
      std::stable_sort(m, m + n, less);
    }
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
      if (kept > 0 && m[kept - 1].key == m[i].key)
        m[kept - 1] = m[i];
      else
        m[kept++] = m[i];
    }
    return static_cast<uint32_t>(kept);
  }

  static void setString(JsonValue& v, const char* text, size_t size) {
    v.type_ = JsonValue::Type::String;
    v.text_ = text;
    v.size_ = static_cast<uint32_t>(size);
  }
  static void setArray(JsonValue& v, const JsonValue* items, size_t size) {
    v.type_ = JsonValue::Type::Array;
    v.items_ = items;
    v.size_ = static_cast<uint32_t>(size);
  }
  static void setObject(JsonValue& v, const JsonValue::Member* members, uint32_t size) {
    v.type_ = JsonValue::Type::Object;
    v.members_ = members;
    v.size_ = size;
  }
  static void setBoolean(JsonValue& v, bool b) {
    v.type_ = JsonValue::Type::Boolean;
    v.boolean_ = b;
  }
  static void setInteger(JsonValue& v, int64_t i) {
    v.type_ = JsonValue::Type::Integer;
    v.integer_ = i;
  }
  static void setUnsigned(JsonValue& v, uint64_t u) {
    v.type_ = JsonValue::Type::Unsigned;
    v.unsigned_ = u;
  }
  static void setFloat(JsonValue& v, double d) {
    v.type_ = JsonValue::Type::Float;
    v.float_ = d;
  }

 private:
  // White space and comments.
  bool space() {
    for (;;) {
      while (p_ != end_ && is(*p_, kSpace)) ++p_;
      if (p_ == end_ || *p_ != '/') return true;
      if (end_ - p_ < 2) return false;
      if (p_[1] == '/') {
        p_ += 2;
        while (p_ != end_ && !is(*p_, kLineEnd)) ++p_;
      } else if (p_[1] == '*') {
        const char* close = nullptr;
        for (const char* c = p_ + 2; c + 1 < end_; ++c)
          if (c[0] == '*' && c[1] == '/') {
            close = c;
            break;
          }
        if (!close) return false;
        p_ = close + 2;
      } else {
        return false;
      }
    }
  }

  bool literal(const char* word, size_t size) {
    if (static_cast<size_t>(end_ - p_) < size || std::memcmp(p_, word, size) != 0) return false;
    p_ += size;
    return true;
  }

  bool value(JsonValue& out) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return object(out);
      case '[':
        return array(out);
      case '"':
        return string(out);
      case 't':
        setBoolean(out, true);
        return literal("true", 4);
      case 'f':
        setBoolean(out, false);
        return literal("false", 5);
      case 'n':
        out = JsonValue();
        return literal("null", 4);
      default:
        return number(out);
    }
  }

  bool array(JsonValue& out) {
    if (++depth_ > JsonDocument::kMaxDepth) return false;
    ++p_;
    const size_t base = items_.size();
    if (!space()) return false;
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      setArray(out, nullptr, 0);
      --depth_;
      return true;
    }
    for (;;) {
      JsonValue element;
      if (!space() || !value(element) || !space()) return false;
      items_.push_back(element);
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != ']') return false;
      ++p_;
      break;
    }
    const size_t n = items_.size() - base;
    if (n > std::numeric_limits<uint32_t>::max()) return false;
    setArray(out, arena_.copy(items_.data() + base, n), n);
    items_.resize(base);
    --depth_;
    return true;
  }

  bool object(JsonValue& out) {
    if (++depth_ > JsonDocument::kMaxDepth) return false;
    ++p_;
    const size_t base = members_.size();
    if (!space()) return false;
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      setObject(out, nullptr, 0);
      --depth_;
      return true;
    }
    for (;;) {
      JsonValue key, member;
      if (!space() || p_ == end_ || *p_ != '"' || !string(key) || !space()) return false;
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      if (!space() || !value(member) || !space()) return false;
      members_.push_back({key.text(), member});
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != '}') return false;
      ++p_;
      break;
    }
    const size_t n = members_.size() - base;
    if (n > std::numeric_limits<uint32_t>::max()) return false;
    JsonValue::Member* copied = arena_.copy(members_.data() + base, n);
    setObject(out, copied, sortMembers(copied, n));
    members_.resize(base);
    --depth_;
    return true;
  }

  // One well-formed UTF-8 sequence after its lead byte `lead` (0x80 and up).
  bool utf8Tail(unsigned char lead) {
    auto in = [this](unsigned char lo, unsigned char hi) {
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c < lo || c > hi) return false;
      ++p_;
      return true;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return in(0x80, 0xBF);
    if (lead == 0xE0) return in(0xA0, 0xBF) && in(0x80, 0xBF);
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
      return in(0x80, 0xBF) && in(0x80, 0xBF);
    if (lead == 0xED) return in(0x80, 0x9F) && in(0x80, 0xBF);
    if (lead == 0xF0) return in(0x90, 0xBF) && in(0x80, 0xBF) && in(0x80, 0xBF);
    if (lead >= 0xF1 && lead <= 0xF3) return in(0x80, 0xBF) && in(0x80, 0xBF) && in(0x80, 0xBF);
    if (lead == 0xF4) return in(0x80, 0x8F) && in(0x80, 0xBF) && in(0x80, 0xBF);
    return false;
  }

  bool string(JsonValue& out) {
    const char* start = ++p_;
    bool escaped = false;
    for (;;) {
      while (p_ != end_ && is(*p_, kPlain)) ++p_;
      if (p_ == end_ || *p_ == '"') break;
      const auto c = static_cast<unsigned char>(*p_++);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (p_ == end_ || !std::strchr("\"\\/bfnrt", *p_) || *p_ == '\0') return false;
        ++p_;
        escaped = true;
      } else if (c >= 0x80 && !utf8Tail(c)) {
        return false;
      }
    }
    if (p_ == end_) return false;
    const size_t raw = static_cast<size_t>(p_ - start);
    ++p_;
    if (raw > std::numeric_limits<uint32_t>::max()) return false;
    if (!escaped) {
      setString(out, start, raw);
      return true;
    }
    char* text = static_cast<char*>(arena_.allocate(raw));
    size_t n = 0;
    for (const char* c = start; c != start + raw; ++c) {
      if (*c != '\\') {
        text[n++] = *c;
        continue;
      }
      switch (*++c) {
        case 'b':
          text[n++] = '\b';
          break;
        case 'f':
          text[n++] = '\f';
          break;
        case 'n':
          text[n++] = '\n';
          break;
        case 'r':
          text[n++] = '\r';
          break;
        case 't':
          text[n++] = '\t';
          break;
        default:
          text[n++] = *c;  // '"', '\\' or '/'
      }
    }
    setString(out, text, n);
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? ; whole numbers that fit 64 bits stay whole.
  bool number(JsonValue& out) {
    const char* start = p_;
    const bool negative = p_ != end_ && *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    Decimal decimal;
    if (*p_ == '0')
      ++p_;
    else
      while (p_ != end_ && digit(*p_)) decimal.add(*p_++);
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      if (++p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) {
        decimal.add(*p_++);
        --decimal.exponent;
      }
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      const bool down = p_ != end_ && *p_ == '-';
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      int written = 0;
      while (p_ != end_ && digit(*p_)) {
        if (written < 100000) written = written * 10 + (*p_ - '0');
        ++p_;
      }
      decimal.exponent += down ? -written : written;
    }
    if (whole) {
      if (*start == '-') {
        int64_t i = 0;
        if (std::from_chars(start, p_, i).ec == std::errc()) return setInteger(out, i), true;
      } else {
        uint64_t u = 0;
        if (std::from_chars(start, p_, u).ec == std::errc()) return setUnsigned(out, u), true;
      }
    }
    double d = 0;
    if (!decimal.exactly(negative, d) && !readDouble(start, p_, d))
      return false;  // beyond a double: the library decides
    setFloat(out, d);
    return true;
  }

  // A number's digits as a whole number and a power of ten, while they fit 19 digits.
  struct Decimal {
    uint64_t digits = 0;  // the significant digits read
    int count = 0;        // how many significant digits the text has (leading zeros are not)
    int exponent = 0;     // the power of ten that scales `digits`

    void add(char c) {
      if (digits == 0 && c == '0' && count == 0) return;
      if (++count <= 19) digits = digits * 10 + static_cast<uint64_t>(c - '0');
    }
    // The nearest double, when one multiplication or division of two doubles that hold the
    // digits and the power of ten exactly gives it (rounded once, as the full conversion does);
    // false otherwise.
    bool exactly(bool negative, double& out) const {
      static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
      if (count > 19 || digits > (uint64_t{1} << 53) || exponent < -22 || exponent > 22)
        return false;
      const double m = static_cast<double>(digits);
      const double d = exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
      out = negative ? -d : d;
      return true;
    }
  };

  // The nearest double to the number text [begin, end); false if it lies beyond the doubles.
  static bool readDouble(const char* begin, const char* end, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto r = std::from_chars(begin, end, out);
    return r.ec == std::errc() && r.ptr == end;
#else
    // The browser's C++ library has no from_chars for doubles; strtod stops at the same place,
    // since the text ends where the number's grammar does (and the document's text with a NUL).
    char* stop = nullptr;
    errno = 0;
    out = std::strtod(begin, &stop);
    return errno == 0 && stop == end;
#endif
  }

  JsonArena arena_;
  int depth_ = 0;  // lists and objects open
  const char* p_;
  const char* end_;
  std::vector<JsonValue> items_;            // elements of the lists being read, innermost last
  std::vector<JsonValue::Member> members_;  // members of the objects being read
};

std::optional<JsonDocument> JsonDocument::parse(std::string& text) {
  std::optional<JsonDocument> doc(std::in_place);
  doc->text_ = std::make_unique<std::string>(std::move(text));
  JsonParser parser(*doc, *doc->text_);
  if (parser.document(doc->root_)) return doc;
  text = std::move(*doc->text_);
  return std::nullopt;
}

// Copies a library tree into a document's blocks.
class JsonCopier {
 public:
  explicit JsonCopier(JsonDocument& doc) : arena_(doc) {}

  JsonValue copy(const nlohmann::json& j) {
    JsonValue v;
    switch (j.type()) {
      case nlohmann::json::value_t::boolean:
        JsonParser::setBoolean(v, j.get<bool>());
        break;
      case nlohmann::json::value_t::number_integer:
        JsonParser::setInteger(v, j.get<int64_t>());
        break;
      case nlohmann::json::value_t::number_unsigned:
        JsonParser::setUnsigned(v, j.get<uint64_t>());
        break;
      case nlohmann::json::value_t::number_float:
        JsonParser::setFloat(v, j.get<double>());
        break;
      case nlohmann::json::value_t::string: {
        const auto& s = j.get_ref<const std::string&>();
        JsonParser::setString(v, arena_.copy(s.data(), s.size()), s.size());
        break;
      }
      case nlohmann::json::value_t::array: {
        std::vector<JsonValue> items;
        items.reserve(j.size());
        for (const auto& e : j) items.push_back(copy(e));
        JsonParser::setArray(v, arena_.copy(items.data(), items.size()), items.size());
        break;
      }
      case nlohmann::json::value_t::object: {
        std::vector<JsonValue::Member> members;  // the library keeps them sorted and unique
        members.reserve(j.size());
        for (const auto& [key, value] : j.items())
          members.push_back({{arena_.copy(key.data(), key.size()), key.size()}, copy(value)});
        JsonParser::setObject(v, arena_.copy(members.data(), members.size()),
                              static_cast<uint32_t>(members.size()));
        break;
      }
      default:
        break;
    }
    return v;
  }

 private:
  JsonArena arena_;
};

JsonDocument JsonDocument::copyOf(const nlohmann::json& tree) {
  JsonDocument doc;
  JsonCopier copier(doc);
  doc.root_ = copier.copy(tree);
  return doc;
}

}  // namespace furrow
