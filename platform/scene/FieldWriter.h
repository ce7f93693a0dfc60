#pragma once
// FieldWriter: writes a component's reflected fields into a JSON object for the state dump
// (docs/state-dump.md). Settings and run-time state alike are written, in declaration order.
// Numbers are written as the shortest text that reads back to the same float, so dumps stay
// readable and two runs that compute the same values write the same bytes.
//
// Included only where component types are registered (RegistryImpl.h) and by the dump itself.

#include <charconv>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace furrow {

// The dump keeps keys in the order they are written.
using DumpJson = nlohmann::ordered_json;

class FieldWriter {
 public:
  explicit FieldWriter(DumpJson& out) : out_(&out) {
    if (!out_->is_object()) *out_ = DumpJson::object();
  }

  template <class T>
  void operator()(const char* name, T& value, unsigned = kNoFlags) {
    (*out_)[name] = toJson(value);
  }
  template <class F>
  void op(const char*, F) {}

  // One value as JSON; public so the dump writes transforms the same way fields are written.
  template <class T>
  static DumpJson toJson(const T& value);

  // A float as the double that prints like it: 0.1f is written 0.1, not 0.10000000149011612.
  static double tidy(float f);
  static DumpJson quatJson(Quat q);

 private:
  template <class T>
  static DumpJson pointerJson(const T* p);
  DumpJson* out_;
};

inline double FieldWriter::tidy(float f) {
  if (f == 0) return 0.0;  // -0 and 0 are one value to a reader
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = f;
  std::from_chars(buf, end, d);  // both ways locale-free
  return d;
}

inline DumpJson FieldWriter::quatJson(Quat q) {
  return {{"euler", toJson(toEuler(q))}, {"quat", {tidy(q.x), tidy(q.y), tidy(q.z), tidy(q.w)}}};
}

template <class T>
DumpJson FieldWriter::pointerJson(const T* p) {
  if (!p) return nullptr;
  if constexpr (std::is_same_v<T, Node>) {
    return p->path();
  } else if constexpr (std::is_base_of_v<Component, T>) {
    return p->node().path();
  } else if constexpr (requires {
                         { p->name() } -> std::convertible_to<std::string>;
                       }) {
    return std::string(p->name());
  } else {
    return nullptr;  // an asset type that does not say its name
  }
}

template <class T>
DumpJson FieldWriter::toJson(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return tidy(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, Key>) {
    return std::string(keyName(value));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Vec4>) {
    DumpJson a = DumpJson::array();
    for (int i = 0; i < T::length(); ++i) a.push_back(tidy(value[i]));
    return a;
  } else if constexpr (std::is_same_v<T, Quat>) {
    return quatJson(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return pointerJson(value);
  } else if constexpr (requires(T & t, FieldWriter & w) { t.fields(w); }) {
    DumpJson o = DumpJson::object();
    FieldWriter inner(o);
    const_cast<T&>(value).fields(inner);  // fields() is one list for reading and writing
    return o;
  } else if constexpr (requires {
                         typename T::value_type;
                         value.begin();
                       }) {
    DumpJson a = DumpJson::array();
    for (const auto& item : value) a.push_back(toJson(item));
    return a;
  } else {
    static_assert(sizeof(T) == 0, "FieldWriter: a field of a type the state dump cannot write");
  }
}

}  // namespace furrow
