#pragma once
// ForkCarry: a pallet that rides on the loader's forks. Once the forks stand under its deck
// (inside its footprint, below the deck) and rise through `pickHeight`, the pallet rests on them:
// it follows the forks, kinematic, so it neither counts in a delivery zone nor drags on the
// ground. Lowered back to its resting height, it stands on its own again, a loose body.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class RigidBody;

class ForkCarry : public Component {
 public:
  static constexpr const char* kTypeName = "ForkCarry";

  Node* forks = nullptr;      // the forks' root; still the same node once fitted to the loader
  Vec3 halfSize{1, 0, 0.65};  // m, the pallet's footprint from its centre (x, z; y unused)
  float pickHeight = 0.55f;   // m above the pallet's base: the forks rising through it lift it
  float deckHeight = 0.66f;   // m above the pallet's base: forks above this are on top, not under

  template <class V>
  void fields(V& v) {
    v("forks", forks);
    v("halfSize", halfSize);
    v("pickHeight", pickHeight);
    v("deckHeight", deckHeight);
    v("carried", carried, kState);
  }

  void start() override;
  void frameStep() override;
  bool isCarried() const { return carried; }

 private:
  bool forksUnder(float below, float above) const;
  void pickUp();
  void follow();

  RigidBody* body_ = nullptr;   // the pallet's own body, found at start
  bool carried = false;         // riding on the forks now
  float restY_ = 0;             // m, the pallet's base height standing on the ground
  float lastForksY_ = 0;        // m, the forks' height relative to the base a frame ago
  Vec3 offset_{0, 0, 0};        // the pallet's origin in the forks' frame while carried
  Quat turn_ = identityQuat();  // the pallet's rotation relative to the forks while carried
};

}  // namespace furrow
