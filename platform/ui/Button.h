#pragma once
// Button: an on-screen control that calls a public operation of a component. Touch, the mouse
// and input scripts all come through press() and release(). The operations are named in the
// scene (target node, component type, operation names) and bound once, at start or at the first
// press before it; a binding that fails writes one log line naming the button and the reason,
// and the button then does nothing.
//
// release() acts only on a held button, and a held button that is switched off or hidden is
// released, so a control held while its dashboard goes away (tractor switching) never sticks.

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class Button : public Component {
 public:
  static constexpr const char* kTypeName = "Button";

  void press();
  void release();
  bool pressed() const { return pressed_; }
  // Where the pointer holding the button is now, in canvas units (steering wheels follow it).
  Vec2 pointerPoint() const { return pointerPoint_; }
  void setPointerPoint(Vec2 canvasPoint) { pointerPoint_ = canvasPoint; }

  void start() override { bindOnce(); }
  void onDisable() override { release(); }

  template <class V>
  void fields(V& v) {
    v("target", target, kOptional);  // node of the component to call; none: this button's node
    v("component", component);       // its type name, e.g. "Tractor_01"
    v("onPress", onPress);           // operation called on press; empty: none
    v("onRelease", onRelease);       // operation called on release; empty: none
    v("pressed", pressed_, kState);  // held now
    v.op("press", &Button::press);
    v.op("release", &Button::release);
  }

  Node* target = nullptr;
  std::string component;
  std::string onPress;
  std::string onRelease;

 private:
  void bindOnce();
  BoundOp bind(const std::string& op);
  void call(BoundOp& fn, const std::string& op);
  void fail(const std::string& reason);

  BoundOp pressOp_;
  BoundOp releaseOp_;
  bool bindTried_ = false;
  bool pressed_ = false;
  Vec2 pointerPoint_{0, 0};  // canvas units
};

}  // namespace furrow
