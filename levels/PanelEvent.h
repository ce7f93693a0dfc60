#pragma once
// PanelEvent: an on-screen panel's event. Each time its node is shown, and once `delay` seconds
// of game time have passed with it still shown, it calls one public operation by name, with an
// optional argument: the end of the success panel records the level (win.Execute), the same
// panel asks for the interstitial advert (ReklamInterstitial.ReklamAc true). Hiding the panel
// before the delay is over cancels the call. A binding that fails is one log line.

#include <string>

#include "platform/loop/Sequence.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class PanelEvent : public Component {
 public:
  static constexpr const char* kTypeName = "PanelEvent";

  Node* target = nullptr;  // node of the component to call; none: this node
  std::string component;   // its type name, e.g. "win"
  std::string operation;   // e.g. "Execute"
  std::string argument;    // passed as written; empty for operations without one
  float delay = 0;         // seconds of game time after the panel shows

  template <class V>
  void fields(V& v) {
    v("target", target, kOptional);
    v("component", component);
    v("operation", operation);
    v("argument", argument);
    v("delay", delay);
  }

  void onEnable() override;

 private:
  Sequence fire();
  void call();
};

}  // namespace furrow
