#pragma once
// Button: an on-screen control that calls a public operation of a component. Touch, the mouse
// and input scripts all come through press() and release(). The operations are named in the
// scene (target node, component type, operation names) and bound once, at start or at the first
// press before it. A scene file whose button names a component or an operation that is not
// there fails to load (checkLoaded); a button built in code whose binding fails writes one log
// line naming the button and the reason, and then does nothing.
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
  void setPointerPoint(Vec2 canvasPoint);
  // The same from text, "X Y" in canvas units: how a recorded run gives the point back.
  void pointAt(const std::string& xy);

  void start() override { bindOnce(); }
  void onDisable() override { release(); }
  void checkLoaded(const ComponentRegistry& registry, std::vector<LoadProblem>& out) override;

  template <class V>
  void fields(V& v) {
    v("target", target, kOptional);  // node of the component to call; none: this button's node
    v("component", component);       // its type name, e.g. "Tractor_01"
    v("onPress", onPress);           // operation called on press; empty: none
    v("onRelease", onRelease);       // operation called on release; empty: none
    v("pressed", pressed_, kState);  // held now
    v.op("press", &Button::press);
    v.op("release", &Button::release);
    v.op("pointAt", &Button::pointAt);
  }

  Node* target = nullptr;  // node of the component to call; none: this button's node
  std::string component;   // the component's type name
  std::string onPress;     // operation called on press; empty: none
  std::string onRelease;   // operation called on release; empty: none
  // A playback's own controls (pause, exit) carry this tag: the player may press them while a
  // recorded run plays back, and no other button until the run has played to its end.
  static constexpr const char* kReplayControlTag = "ReplayControl";

 private:
  void bindOnce();
  // `op` is the value of setting `opField` (onPress or onRelease).
  BoundOp bind(const std::string& op, const char* opField);
  // The operation on the target, or empty with `error` and the setting at fault in `field`.
  BoundOp find(const ComponentRegistry& registry, const std::string& op, const char* opField,
               std::string& error, const char*& field);
  void call(BoundOp& fn, const std::string& op);
  void fail(const std::string& reason);
  // The player's press while a recorded run plays back: refused, but for the playback's own.
  bool refused() const;

  BoundOp pressOp_;
  BoundOp releaseOp_;
  bool bindTried_ = false;
  bool pressed_ = false;
  Vec2 pointerPoint_{0, 0};  // canvas units
};

}  // namespace furrow
