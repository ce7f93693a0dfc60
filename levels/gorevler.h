#pragma once
// gorevler: mission points. Touching an object tagged "gorev" shows one scene object (the next
// step of the mission) and hides another (the one just done). Repeated contacts repeat the same
// swap, which changes nothing further.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class gorevler : public Component {
 public:
  static constexpr const char* kTypeName = "gorevler";
  static constexpr const char* kMissionTag = "gorev";

  Node* gorevne = nullptr;  // shown on reaching a mission point
  Node* gorevs = nullptr;   // hidden on reaching a mission point

  template <class V>
  void fields(V& v) {
    v("gorevne", gorevne);
    v("gorevs", gorevs);
  }

  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace furrow
