#pragma once
// The cylinder pair: the body and the rod of a hydraulic ram, turned to face each other after
// the joints they hang on have moved (the owner's late step). Scenes may leave either half
// unset.

#include <cstdint>

#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Scene;

// A faces B's world position keeping A's own up as the hint, then B faces A's the same way.
// Turning moves no position, so B sees A where it was. When either half is missing the pair is
// skipped and nothing is written. A hidden half is not turned: nothing shows or reads it, and a
// tractor carries a dozen rams of machines it does not have on; it turns again once shown,
// from its last aim (which it kept relative to the tractor meanwhile).
void aimCylinderPair(Node* a, Node* b);

// A ram's two halves as a machine holds them, listed under its scenes' names.
struct Ram {
  Node* a = nullptr;  // one half (the scenes' A); may be left out
  Node* b = nullptr;  // the other half (the scenes' B); may be left out

  // Aims the pair unless nothing between the halves has moved since the last aim: the aim is
  // the same relative to the machine however the machine drives, and most rams stand still
  // while it does (a lift that is not being worked, a trailer body that is not tipping).
  // `scene` is the halves' scene: while no node there was shown, hidden or moved to another
  // parent, which halves show and the node holding both are known without reading the chains.
  void aim(const Scene& scene);

  template <class V>
  void fields(V& v, const char* nameA, const char* nameB) {
    v(nameA, a, kOptional);
    v(nameB, b, kOptional);
  }

 private:
  // What the last aim left, to tell whether another would change anything.
  struct Aimed {
    const Node* under = nullptr;  // the nearest node that holds both halves (null: none)
    uint64_t moves = 0;           // moves of the halves and their parents below `under`
    bool shownA = false;          // whether each half was shown
    bool shownB = false;
    bool valid = false;  // false: not aimed yet
    bool operator==(const Aimed&) const = default;
  };
  Aimed seen(const Node* under, bool shownA, bool shownB) const;
  Aimed last;
  // Where the halves hang and whether they show, as of a count of the scene's hierarchy changes.
  struct Hanging {
    const Node* a = nullptr;  // the halves these were found for
    const Node* b = nullptr;
    const Node* under = nullptr;  // the nearest node that holds both (null: none)
    uint64_t changes = 0;         // Scene::hierarchyChanges() when found
    bool shownA = false;          // whether each half is active in the hierarchy
    bool shownB = false;
    bool valid = false;  // false: not found yet
  };
  Hanging hanging;
};

}  // namespace furrow
