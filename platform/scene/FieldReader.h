#pragma once
// FieldReader: the visitor that applies one JSON object of a scene or prefab file to the fields
// of a component (or of a struct inside one). docs/scene-format.md says how each member type is
// written. The JSON library stays out of this header: values are passed around as JsonRef,
// an opaque handle, and only the loader's .cpp files look inside.
//
// References to nodes and components may point forward in the file, so the reader records each
// one with the file's LoadScope and the loader binds them all in a second pass, once every node
// of the file exists. Whether a required reference ended up set is checked after the last pass
// (and after every override) by the same visitor in its checking mode.

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace furrow {

class LoadScope;  // one file being applied; see LoaderScope.h

// A value inside a parsed JSON document.
class JsonRef {
 public:
  JsonRef() = default;
  explicit JsonRef(const void* value) : value_(value) {}
  const void* get() const { return value_; }
  explicit operator bool() const { return value_ != nullptr; }

 private:
  const void* value_ = nullptr;
};

// Where a value sits: its JSON path in the file and a label for messages
// ("Tractor A: Tractor_01.wheels[0]"). Both are spelled out only when a message needs them (a
// load visits every field of every component twice): a place inside another keeps a pointer to
// it, which must outlive it, and adds its own step.
class FieldPlace {
 public:
  FieldPlace(std::string where, std::string label)
      : where_(std::move(where)), label_(std::move(label)) {}
  // A node's place, labelled by its path, or a component's, by the path and its type
  // ("Tractor A: Tractor_01").
  FieldPlace(std::string where, const Node& node, const char* type = nullptr)
      : where_(std::move(where)), node_(&node), type_(type) {}

  FieldPlace child(const char* name) const { return FieldPlace(this, name, 0); }
  FieldPlace item(size_t i) const { return FieldPlace(this, nullptr, i); }
  std::string where() const;
  std::string label() const;

 private:
  FieldPlace(const FieldPlace* parent, const char* name, size_t index)
      : parent_(parent), name_(name), index_(index) {}

  const FieldPlace* parent_ = nullptr;  // the place this one lies in; null for an outermost one
  const char* name_ = nullptr;          // this step's field name; null for a list item
  size_t index_ = 0;                    // this step's list index
  std::string where_, label_;           // an outermost place's path and label
  const Node* node_ = nullptr;          // a component's node, if the label is made from it
  const char* type_ = nullptr;          // and the component's type name, if any
};

// Binds a reference stored at `slot` to `node` in pass two; false with `error` if it cannot.
using BindReference = bool (*)(void* slot, Node& node, std::string& error);

class FieldReader {
 public:
  // Reads `object` (expected to be a JSON object) at `place`.
  FieldReader(LoadScope& scope, JsonRef object, FieldPlace place);
  // A reader that reads nothing and reports every required reference left unset.
  static FieldReader checker(LoadScope& scope, FieldPlace place);

  template <class T>
  void operator()(const char* name, T& member, unsigned flags = kNoFlags);
  // Public operations are not read from files.
  template <class... A>
  void op(A&&...) {}

  // Reports the keys of the object that named no field; `reserved` are read by the caller.
  void reportUnknown(std::initializer_list<const char*> reserved = {});

 private:
  template <class T>
  void readAny(JsonRef value, T& out, unsigned flags, const FieldPlace& place);
  template <class P>
  void readPointer(JsonRef value, P*& out, const FieldPlace& place);
  template <class E>
  void readVector(JsonRef value, std::vector<E>& out, unsigned flags, const FieldPlace& place);
  template <class S>
  void readStruct(JsonRef value, S& out, const FieldPlace& place);
  template <class T>
  void checkSet(T& member, unsigned flags, const FieldPlace& place);
  template <class P>
  static bool bindComponent(void* slot, Node& node, std::string& error);

  // Plain values; each reports a value of the wrong type and returns false.
  bool readValue(JsonRef v, bool& out, const FieldPlace& place);
  bool readValue(JsonRef v, int& out, const FieldPlace& place);
  bool readValue(JsonRef v, float& out, const FieldPlace& place);
  bool readValue(JsonRef v, double& out, const FieldPlace& place);
  bool readValue(JsonRef v, std::string& out, const FieldPlace& place);
  bool readValue(JsonRef v, Vec2& out, const FieldPlace& place);
  bool readValue(JsonRef v, Vec3& out, const FieldPlace& place);
  bool readValue(JsonRef v, Vec4& out, const FieldPlace& place);
  bool readValue(JsonRef v, Quat& out, const FieldPlace& place);  // Euler degrees
  bool readValue(JsonRef v, Key& out, const FieldPlace& place);   // key name
  template <class T>
  bool convertValue(JsonRef v, T& out, const FieldPlace& place);  // defined with the JSON

  JsonRef claim(const char* name);  // the value of `name`, remembered as known; null if absent
  bool isNull(JsonRef v) const;
  bool isObject(JsonRef v, const FieldPlace& place);
  bool arraySize(JsonRef v, size_t& size, const FieldPlace& place);
  JsonRef element(JsonRef array, size_t i) const;
  bool readName(JsonRef v, std::string& out, const char* what, const FieldPlace& place);
  // Records a node path to bind in pass two; null leaves the reference unset.
  void deferReference(JsonRef v, void* slot, BindReference bind, const FieldPlace& place);
  Assets& assets();
  void fail(const FieldPlace& place, const std::string& reason);  // at place.where()
  void markFailed(const void* slot, size_t size);
  bool failedAt(const void* slot) const;

  LoadScope* scope_;
  JsonRef object_;
  FieldPlace place_;
  bool checking_ = false;
  std::vector<bool> claimed_;  // by member of the object: whether a field named it
};

namespace detail {
template <class T>
inline constexpr bool kIsVector = false;
template <class E, class A>
inline constexpr bool kIsVector<std::vector<E, A>> = true;
template <class T>
concept HasFields = requires(T& t, FieldReader& r) {
  t.fields(r);
};
}  // namespace detail

template <class T>
void FieldReader::operator()(const char* name, T& member, unsigned flags) {
  FieldPlace place = place_.child(name);
  if (checking_) {
    if (!(flags & kState)) checkSet(member, flags, place);
    return;
  }
  JsonRef value = claim(name);
  if (!value) return;
  if (flags & kState) {
    fail(place, place.label() + " is run-time state; a file cannot set it");
    return;
  }
  readAny(value, member, flags, place);
}

template <class T>
void FieldReader::readAny(JsonRef value, T& out, unsigned flags, const FieldPlace& place) {
  if constexpr (std::is_enum_v<T> && !std::is_same_v<T, Key>) {  // keys go by name
    int raw = static_cast<int>(out);
    if (readValue(value, raw, place)) out = static_cast<T>(raw);
  } else if constexpr (std::is_pointer_v<T>) {
    readPointer(value, out, place);
  } else if constexpr (detail::kIsVector<T>) {
    readVector(value, out, flags, place);
  } else if constexpr (detail::HasFields<T>) {
    readStruct(value, out, place);
  } else {
    readValue(value, out, place);  // a member type outside the list fails to compile here
  }
}

template <class P>
void FieldReader::readPointer(JsonRef value, P*& out, const FieldPlace& place) {
  if constexpr (std::is_same_v<P, Node>) {
    out = nullptr;  // null in the file, or unset until pass two
    deferReference(
        value, &out,
        [](void* slot, Node& node, std::string&) {
          *static_cast<Node**>(slot) = &node;
          return true;
        },
        place);
  } else if constexpr (std::is_base_of_v<Component, P>) {
    out = nullptr;
    deferReference(value, &out, &FieldReader::bindComponent<P>, place);
  } else {
    static_assert(
        requires { P::kAssetKind; }, "a pointer field names a Node, a Component or an asset");
    std::string name;
    if (isNull(value)) {
      out = nullptr;
    } else if (!readName(value, name, "an asset name", place)) {
      markFailed(&out, sizeof out);
    } else {
      std::string error;
      out = assets().get<P>(name, error);
      if (!out) {
        fail(place,
             place.label() + ": cannot load " + P::kAssetKind + " \"" + name + "\": " + error);
        markFailed(&out, sizeof out);
      }
    }
  }
}

template <class P>
bool FieldReader::bindComponent(void* slot, Node& node, std::string& error) {
  P* found = node.getComponent<P>();
  *static_cast<P**>(slot) = found;
  if (!found) {
    const char* type = typeNameOf<P>();
    error = "node \"" + node.path() + "\" has no " + (*type ? type : "matching") + " component";
  }
  return found != nullptr;
}

template <class E>
void FieldReader::readVector(JsonRef value, std::vector<E>& out, unsigned flags,
                             const FieldPlace& place) {
  size_t size = 0;
  if (!arraySize(value, size, place)) return;
  // The file gives the whole list: elements start from their defaults.
  out.clear();
  out.resize(size);
  for (size_t i = 0; i < size; ++i) {
    if constexpr (std::is_same_v<E, bool>) {
      bool b = false;
      if (readValue(element(value, i), b, place.item(i))) out[i] = b;
    } else {
      readAny(element(value, i), out[i], flags, place.item(i));
    }
  }
}

template <class S>
void FieldReader::readStruct(JsonRef value, S& out, const FieldPlace& place) {
  if (!isObject(value, place)) {
    markFailed(&out, sizeof out);  // its references were never given a chance
    return;
  }
  FieldReader inner(*scope_, value, place);
  out.fields(inner);
  inner.reportUnknown();
}

template <class T>
void FieldReader::checkSet(T& member, unsigned flags, const FieldPlace& place) {
  if constexpr (std::is_pointer_v<T>) {
    if (!member && !(flags & kOptional) && !failedAt(&member))
      fail(place, place.label() + " is required but not set");
  } else if constexpr (detail::kIsVector<T>) {
    if constexpr (!std::is_same_v<T, std::vector<bool>>)
      for (size_t i = 0; i < member.size(); ++i) checkSet(member[i], flags, place.item(i));
  } else if constexpr (detail::HasFields<T>) {
    FieldReader inner = checker(*scope_, place);
    member.fields(inner);
  }
}

}  // namespace furrow
