#include "platform/loop/ScriptActions.h"

#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace furrow {

namespace {

Component* componentOfType(const Node& node, std::string_view type) {
  for (const auto& c : node.components())
    if (c->typeName() == type) return c.get();
  return nullptr;
}

// A class-wide operation needs no node; one it cannot run is a tap on nothing, like a bad call
// (the runner refuses an unknown type or operation before the first frame).
ScriptActionResult runClassCall(Engine& engine, const ScriptEvent& e, std::string& message) {
  std::string error;
  ClassOp bound = engine.registry().findClassOp(e.type, e.op, error);
  if (bound) bound(e.args, error);
  if (error.empty()) return ScriptActionResult::Done;
  message = e.type + "." + e.op + ": " + error;
  return ScriptActionResult::Problem;
}

}  // namespace

ScriptActionResult runScriptAction(Engine& engine, const ScriptEvent& e, std::string& message) {
  if (e.kind == ScriptEvent::Kind::ClassCall) return runClassCall(engine, e, message);
  Scene& scene = engine.scene();
  Node* node = scene.findPath(e.path);
  if (!node) {
    message = "no node '" + e.path + "' in scene '" + scene.name() + "'";
    return ScriptActionResult::NoNode;
  }
  // A press or release is a call of the node's Button.
  const bool call = e.kind == ScriptEvent::Kind::Call;
  const std::string type = call ? e.type : "Button";
  const std::string op = call ? e.op : e.kind == ScriptEvent::Kind::Press ? "press" : "release";
  Component* target = componentOfType(*node, type);
  if (!target) {
    message = "node '" + e.path + "' has no " + type;
    return ScriptActionResult::Problem;
  }
  std::string error;
  BoundOp bound = engine.registry().findOp(*target, op, error);
  if (bound) bound(e.arg, error);
  if (error.empty()) return ScriptActionResult::Done;
  message = e.path + ": " + error;
  return ScriptActionResult::Problem;
}

}  // namespace furrow
