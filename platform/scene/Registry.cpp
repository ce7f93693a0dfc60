/*
 * Finds component types by name, walking a plain list from the front. A live component is looked
 * up through its typeName(), and its operations by running its type's field list past an OpFinder.
 */
#include "platform/scene/Registry.h"

#include <cassert>
#include <cstring>

#include "platform/scene/Component.h"

namespace furrow {

// Growing the vector may move its elements, so a pointer from find() or typeOf() holds only until
// the next insert.
void ComponentRegistry::insert(ComponentType type) {
  assert(!find(type.name) && "component type registered twice");
  types_.push_back(std::move(type));
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  for (const auto& t : types_)
    if (t.name == name) return &t;
  return nullptr;
}

const ComponentType* ComponentRegistry::typeOf(const Component& c) const {
  return find(c.typeName());
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& t : types_) out.push_back(t.name);
  return out;
}

// `error` is written only on failure, so callers test the result, not the string.
BoundOp ComponentRegistry::findOp(Component& target, std::string_view op,
                                  std::string& error) const {
  const ComponentType* type = typeOf(target);
  if (!type) {
    error = "component is not of a registered type";
    return {};
  }
  // ops() calls the component's own fields() with the finder as visitor.
  OpFinder finder(op);
  finder.setTarget(&target);
  type->ops(target, finder);
  BoundOp found = finder.take();
  if (!found) error = type->name + " has no operation '" + std::string(op) + "'";
  return found;
}

ClassOp ComponentRegistry::findClassOp(std::string_view type, std::string_view op,
                                       std::string& error) const {
  const ComponentType* t = find(type);
  if (!t) {
    error = "no component type '" + std::string(type) + "'";
    return {};
  }
  for (const auto& [name, bound] : t->classOps)
    if (name == op) return bound;
  error = t->name + " has no class-wide operation '" + std::string(op) + "'";
  return {};
}

}  // namespace furrow
