#pragma once
// The component registry: type name -> factory, field lists and public operations. The game
// registers its components once (app/), and scene files, dumps and input scripts find them by
// name. add<T>() lives in RegistryImpl.h, which brings in the JSON visitors; include that only
// where types are registered.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace furrow {

class Component;
class Node;
class FieldReader;
class FieldWriter;
class RefClearer;

struct ComponentType {
  std::string name;
  Component& (*create)(Node&);
  void (*read)(Component&, FieldReader&);
  void (*write)(Component&, FieldWriter&);
  void (*ops)(Component&, OpFinder&);
  void (*clearRefs)(Component&, RefClearer&);
  std::vector<std::pair<std::string, ClassOp>> classOps;  // class-wide operations by name
};

class ComponentRegistry {
 public:
  template <class T>
  void add();  // T::kTypeName names it; see RegistryImpl.h
  const ComponentType* find(std::string_view name) const;
  const ComponentType* typeOf(const Component& c) const;
  std::vector<std::string> names() const;
  // The public operation `op` of `target`; empty with `error` set if it has none of that name.
  BoundOp findOp(Component& target, std::string_view op, std::string& error) const;
  // The class-wide operation `op` of component type `type`; empty with `error` set if none.
  ClassOp findClassOp(std::string_view type, std::string_view op, std::string& error) const;

 private:
  void insert(ComponentType type);
  std::vector<ComponentType> types_;
};

}  // namespace furrow
