#pragma once
// What the page may ask the running game, for the player's browser console and for
// make test-web, which finds the buttons it taps and the way it drives this way rather than by
// fixed pixels or by reading the screen. Every answer is JSON text; "null" when the scene has no
// such thing.

#include <string>
#include <string_view>

namespace furrow {

class Engine;

// Where the page shows the UI node at `path`: {"x", "y", "width", "height"} in the page's CSS
// pixels from the canvas's top-left (the touches' units), "pressable" when a touch at its centre
// would press the node's own button, "pressed" while that button is held, "rotation" (degrees
// counter-clockwise, a map's heading dot) and "text" when the node shows one. "null" while no
// such node is shown.
std::string describeUiNode(Engine& engine, std::string_view path);

// The tractor being driven (the first with its controller switched on): {"path", "position"
// [x, y, z] in metres, "forward" and "up" [x, y, z] unit vectors, "speed" m/s}.
std::string describeTractor(Engine& engine);

// The goal the scene's guide points at now (its first shown target): {"path", "position",
// "forward" (the way a gate faces)}.
// "null" when there is no guide or every target is done or hidden.
std::string describeGoal(Engine& engine);

// The scene's lesson: {"step" (0-based, the one waiting now; "steps" once all are done),
// "steps", "waitFor" (what the waiting step needs, "" once done)}.
std::string describeLesson(Engine& engine);

// One of the above by name ("ui" with `arg` as the path, "tractor", "goal", "lesson"); an error
// object for an unknown name.
std::string answerQuery(Engine& engine, std::string_view name, std::string_view arg);

}  // namespace furrow
