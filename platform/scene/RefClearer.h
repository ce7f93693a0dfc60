#pragma once
// RefClearer: the visitor that forgets references into destroyed objects. When the scene frees
// nodes and components at the end of a frame, every surviving component's node and component
// references that point into what goes are set to null, so a machine holding a ram node the
// scene destroyed sees an absent node instead of a dangling pointer. Vectors keep their length
// (wheel lists stay index-matched); their entries become null.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace furrow {

class RefClearer {
 public:
  // Both lists sorted by address.
  RefClearer(const std::vector<const Node*>& nodes, const std::vector<const Component*>& comps)
      : nodes_(nodes), comps_(comps) {}

  template <class T>
  void operator()(const char*, T& value, unsigned = kNoFlags) {
    clear(value);
  }
  template <class F>
  void op(const char*, F) {}

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  bool gone(const Node* n) const { return std::binary_search(nodes_.begin(), nodes_.end(), n); }
  bool gone(const Component* c) const {
    return std::binary_search(comps_.begin(), comps_.end(), c);
  }

  template <class T>
  void clear(T& value) {
    if constexpr (std::is_same_v<T, Node*>) {
      if (value && gone(value)) value = nullptr;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
      if (value && gone(static_cast<const Component*>(value))) value = nullptr;
    } else if constexpr (IsVector<T>::value) {
      if constexpr (!std::is_same_v<typename T::value_type, bool>)
        for (auto& item : value) clear(item);
    } else if constexpr (requires { value.fields(*this); }) {
      value.fields(*this);
    }
  }

  const std::vector<const Node*>& nodes_;
  const std::vector<const Component*>& comps_;
};

}  // namespace furrow
