/*
 * Turns a component class into a ComponentType record of plain function pointers, with the same
 * fields() serving reading, writing, operation lookup and reference clearing.
 */
#pragma once
// ComponentRegistry::add<T>(): include only in the files that register component types.

#include "platform/scene/FieldVisitors.h"
#include "platform/scene/Node.h"
#include "platform/scene/RefClearer.h"
#include "platform/scene/Registry.h"

namespace furrow {

template <class T>
void ComponentRegistry::add() {
  static_assert(
      requires { T::kTypeName; }, "a registered component declares kTypeName");
  ClassOpList classOps;
  // A type without classOps() keeps an empty list.
  if constexpr (requires { T::classOps(classOps); }) T::classOps(classOps);
  // The downcasts are unchecked: pass these functions only a component that really is a T.
  insert({T::kTypeName, [](Node& n) -> Component& { return n.addComponent<T>(); },
          [](Component& c, FieldReader& r) { static_cast<T&>(c).fields(r); },
          [](Component& c, FieldWriter& w) { static_cast<T&>(c).fields(w); },
          [](Component& c, OpFinder& f) { static_cast<T&>(c).fields(f); },
          [](Component& c, RefClearer& r) { static_cast<T&>(c).fields(r); },
          std::move(classOps.ops)});
}

}  // namespace furrow
