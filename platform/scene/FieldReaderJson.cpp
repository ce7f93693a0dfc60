// The parts of FieldReader that look inside the JSON.

#include <algorithm>

#include "platform/scene/FieldReader.h"
#include "platform/scene/LoaderJson.h"
#include "platform/scene/LoaderScope.h"

namespace furrow {

using loader::deref;
using loader::Json;

// Recurses to the outermost place, then appends one step per level on the way back: "/a" with
// child "wheels" and item 2 gives "/a/wheels/2".
std::string FieldPlace::where() const {
  if (!parent_) return where_;
  return parent_->where() + "/" + (name_ ? std::string(name_) : std::to_string(index_));
}

// An outermost place made from a node asks for the node's path only now, so a load without
// messages never builds it. Inner steps add ".name" or "[index]".
std::string FieldPlace::label() const {
  if (!parent_ && node_) return type_ ? node_->path() + ": " + type_ : node_->path();
  if (!parent_) return label_;
  return parent_->label() + (name_ ? "." + std::string(name_) : "[" + std::to_string(index_) + "]");
}

FieldReader::FieldReader(LoadScope& scope, JsonRef object, FieldPlace place)
    : scope_(&scope), object_(object), place_(std::move(place)) {}

FieldReader FieldReader::checker(LoadScope& scope, FieldPlace place) {
  // With a null object, claim() finds nothing and reportUnknown() returns at once; only checkSet()
  // does any work.
  FieldReader r(scope, JsonRef(), std::move(place));
  r.checking_ = true;
  return r;
}

void FieldReader::reportUnknown(std::initializer_list<const char*> reserved) {
  if (!object_ || !deref(object_).is_object()) return;
  const auto members = deref(object_).items();
  for (size_t i = 0; i < members.size(); ++i) {
    const std::string_view key = members[i].key;
    // claimed_ stays empty when no field matched, so the bounds test comes first and each key then
    // counts as unknown unless reserved.
    bool known =
        (i < claimed_.size() && claimed_[i]) ||
        std::any_of(reserved.begin(), reserved.end(), [&k = key](const char* r) { return k == r; });
    if (!known)
      scope_->error(place_.where() + loader::step(key),
                    place_.label() + " has no field \"" + std::string(key) + "\"");
  }
}

JsonRef FieldReader::claim(const char* name) {
  // A null JsonRef means the key is absent, and the member keeps its default. A JSON null that is
  // present still gives a non-null JsonRef.
  if (!object_) return JsonRef();
  const Json& obj = deref(object_);
  const JsonValue::Member* member = obj.findMember(name);
  if (!member) return JsonRef();
  // The member's distance from the start of items() is its index, the same index reportUnknown()
  // walks by. For the third key it is 2.
  const size_t index = static_cast<size_t>(member - obj.items().data());
  if (claimed_.empty()) claimed_.resize(obj.items().size());
  claimed_[index] = true;
  return loader::refOf(member->value);
}

template <class T>
bool FieldReader::convertValue(JsonRef v, T& out, const FieldPlace& place) {
  std::string error;
  if (loader::convert(deref(v), out, error)) return true;
  fail(place, place.label() + ": " + error);
  return false;
}

bool FieldReader::readValue(JsonRef v, bool& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, int& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, float& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, double& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, std::string& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, Vec2& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, Vec3& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, Vec4& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}
bool FieldReader::readValue(JsonRef v, Key& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}

bool FieldReader::readValue(JsonRef v, Quat& out, const FieldPlace& place) {
  return convertValue(v, out, place);
}

bool FieldReader::isNull(JsonRef v) const {
  return deref(v).is_null();
}

bool FieldReader::isObject(JsonRef v, const FieldPlace& place) {
  if (deref(v).is_object()) return true;
  fail(place, place.label() + ": expected an object, found " + loader::describe(deref(v)));
  return false;
}

// On a wrong type size is left alone, and readVector() returns before clearing, so the list keeps
// its previous elements.
bool FieldReader::arraySize(JsonRef v, size_t& size, const FieldPlace& place) {
  if (!deref(v).is_array()) {
    fail(place, place.label() + ": expected a list, found " + loader::describe(deref(v)));
    return false;
  }
  size = deref(v).size();
  return true;
}

JsonRef FieldReader::element(JsonRef array, size_t i) const {
  return loader::refOf(deref(array)[i]);
}

// Null is refused here although the message allows it: readPointer() and deferReference() test
// isNull() before they call.
bool FieldReader::readName(JsonRef v, std::string& out, const char* what, const FieldPlace& place) {
  if (deref(v).is_string()) {
    out = deref(v).get<std::string>();
    return true;
  }
  fail(place,
       place.label() + ": expected " + what + " or null, found " + loader::describe(deref(v)));
  return false;
}

void FieldReader::deferReference(JsonRef v, void* slot, BindReference bind,
                                 const FieldPlace& place) {
  // The slot was already set to nullptr by readPointer(), so a null in the file ends as unset, and
  // the checking pass reports it unless the field is kOptional.
  if (isNull(v)) return;
  std::string path;
  if (!readName(v, path, "a node path", place)) {
    // Without this mark the checking pass would report the same slot again as required but not
    // set.
    markFailed(slot, sizeof(void*));
    return;
  }
  // The slot's address is kept until pass two, so the member must not move before then.
  // readVector() resizes its list before reading any element for this reason to hold.
  scope_->defer(std::move(path), slot, bind, place);
}

Assets& FieldReader::assets() {
  return scope_->context().engine.assets();
}

void FieldReader::fail(const FieldPlace& place, const std::string& reason) {
  scope_->error(place.where(), reason);
}

// Marks live in the load's context, not in this reader, because a separate checker reads them
// later. The size covers a whole struct when readStruct() rejects its value.
void FieldReader::markFailed(const void* slot, size_t size) {
  scope_->context().markFailed(slot, size);
}

bool FieldReader::failedAt(const void* slot) const {
  return scope_->context().failedAt(slot);
}

}  // namespace furrow
