#pragma once
// Carrying out a script's press, release, call and classcall events on the engine's scene: the
// runner's input scripts and the playback of a recorded run both come through here.

#include <string>

namespace furrow {

class Engine;
struct ScriptEvent;

enum class ScriptActionResult {
  Done,     // carried out
  NoNode,   // the node is not in the scene: the script does not fit it (`message` says so)
  Problem,  // a tap on nothing: no such component, or an argument it cannot read (`message`)
};

ScriptActionResult runScriptAction(Engine& engine, const ScriptEvent& e, std::string& message);

}  // namespace furrow
