#pragma once
// Handed: on-screen elements outside the touch controls that take the other side of the screen
// with the left-handed layout, as the touch controls do, so the two never meet (the cockpit's
// buttons and lamps beside the steering go over to the steering's side). Each listed element
// hangs from the other side at the same distance from it; its children follow it.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class PlayerSettings;

// Mirrors the elements that hang from `node`'s rectangle (or, for a node without one, from the
// first element under it) across the screen.
void mirrorElements(Node& node);
// Mirrors the element on `node` itself.
void mirrorElement(Node& node);

class Handed : public Component {
 public:
  static constexpr const char* kTypeName = "Handed";

  std::vector<Node*> nodes;  // the elements that change sides

  void start() override;
  void frameStep() override;

  template <class V>
  void fields(V& v) {
    v("nodes", nodes);
    v("mirrored", mirrored_, kState);
  }

 private:
  bool mirrored_ = false;               // laid out for the left hand
  PlayerSettings* settings_ = nullptr;  // the engine's, found at the first step
};

}  // namespace furrow
