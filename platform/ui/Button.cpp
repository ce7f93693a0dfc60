#include "platform/ui/Button.h"

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace furrow {

void Button::press() {
  bindOnce();
  pressed_ = true;
  call(pressOp_, onPress);
}

void Button::release() {
  if (!pressed_) return;
  pressed_ = false;
  call(releaseOp_, onRelease);
}

void Button::bindOnce() {
  if (bindTried_) return;
  bindTried_ = true;
  pressOp_ = bind(onPress);
  releaseOp_ = bind(onRelease);
}

BoundOp Button::bind(const std::string& op) {
  if (op.empty()) return {};
  if (component.empty()) {
    fail("no component type set for operation '" + op + "'");
    return {};
  }
  Node& on = target ? *target : node();
  for (const auto& c : on.components()) {
    if (component != c->typeName()) continue;
    std::string error;
    BoundOp fn = engine().registry().findOp(*c, op, error);
    if (!fn) fail(error);
    return fn;
  }
  fail("no component '" + component + "' on '" + on.path() + "' for operation '" + op + "'");
  return {};
}

void Button::call(BoundOp& fn, const std::string& op) {
  if (!fn) return;
  std::string error;
  if (!fn("", error)) fail(op + ": " + error);
}

void Button::fail(const std::string& reason) {
  scene().log().write("Button '" + node().path() + "': " + reason);
}

}  // namespace furrow
