/*
 * Turns presses and releases into calls on operations looked up by name on a target node's
 * component. The lookup runs once and its results are kept, while the load check runs the same
 * lookup just to collect problems. Presses, releases and pointer moves that are accepted also go
 * to the run recording when one is active.
 */
#include "platform/ui/Button.h"

#include <cstdio>
#include <utility>

#include "platform/input/RunRecording.h"

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace furrow {

void Button::press() {
  if (refused()) return;
  bindOnce();
  if (RunRecording* r = scene().input().recordingNow()) r->button(node().path(), true);
  // Set before the call, so an operation that disables this button finds it held and releases it.
  pressed_ = true;
  call(pressOp_, onPress);
}

void Button::release() {
  if (!pressed_ || refused()) return;
  if (RunRecording* r = scene().input().recordingNow()) r->button(node().path(), false);
  // Cleared before the call, so a release() made from within the operation returns at once.
  pressed_ = false;
  call(releaseOp_, onRelease);
}

bool Button::refused() const {
  if (!scene().input().playerLocked() || node().compareTag(kReplayControlTag)) return false;
  // Once a playback has shown the whole run, the buttons on screen (the success panel's) answer
  // again: what they do leaves the playback.
  const Playback* p = engine().playback();
  return !p || !p->over(engine().sceneFrame());
}

void Button::setPointerPoint(Vec2 canvasPoint) {
  if (refused()) return;
  // Only a changed point is recorded, so a pointer held still adds nothing.
  if (canvasPoint != pointerPoint_)
    if (RunRecording* r = scene().input().recordingNow()) r->point(node().path(), canvasPoint);
  pointerPoint_ = canvasPoint;
}

void Button::pointAt(const std::string& xy) {
  float x = 0, y = 0;
  // Both numbers must parse: "12.5 40" gives (12.5, 40), while "12.5" alone leaves the old point.
  // Unlike setPointerPoint(), this neither checks refused() nor records.
  if (std::sscanf(xy.c_str(), "%f %f", &x, &y) == 2) pointerPoint_ = Vec2(x, y);
}

void Button::bindOnce() {
  if (bindTried_) return;
  // Set before binding, so a failed lookup is logged once and not on each press.
  bindTried_ = true;
  pressOp_ = bind(onPress, "onPress");
  releaseOp_ = bind(onRelease, "onRelease");
}

BoundOp Button::bind(const std::string& op, const char* opField) {
  std::string error;
  const char* field = nullptr;
  BoundOp fn = find(engine().registry(), op, opField, error, field);
  if (!fn && !error.empty()) fail(error);
  return fn;
}

BoundOp Button::find(const ComponentRegistry& registry, const std::string& op, const char* opField,
                     std::string& error, const char*& field) {
  if (op.empty()) return {};
  // A missing type or component is blamed on this setting; only a failed operation lookup changes
  // it to opField.
  field = "component";
  if (component.empty()) {
    error = "no component type set for operation '" + op + "'";
    return {};
  }
  Node& on = target ? *target : node();
  for (const auto& c : on.components()) {
    if (component != c->typeName()) continue;
    // The first component of the matching type decides, even if a later one of that type has the
    // operation.
    BoundOp fn = registry.findOp(*c, op, error);
    if (!fn) field = opField;
    return fn;
  }
  error = "no component '" + component + "' on '" + on.path() + "' for operation '" + op + "'";
  return {};
}

void Button::checkLoaded(const ComponentRegistry& registry, std::vector<LoadProblem>& out) {
  const std::pair<const std::string*, const char*> ops[] = {{&onPress, "onPress"},
                                                            {&onRelease, "onRelease"}};
  for (const auto& [op, opField] : ops) {
    std::string error;
    const char* field = nullptr;
    // An empty operation name yields no function and no error, so it is not a problem. Both
    // settings are checked, so one load can report both.
    if (!find(registry, *op, opField, error, field) && !error.empty())
      out.push_back({field, error});
  }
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
