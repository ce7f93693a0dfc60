#pragma once
// Where the page shows a node of the current scene's UI, for the player's browser console and
// for make test-web, which finds the buttons it taps this way rather than by fixed pixels.

#include <string>
#include <string_view>

namespace furrow {

class Engine;

// JSON: {"x", "y", "width", "height"} in the page's CSS pixels from the canvas's top-left (the
// touches' units), "pressable" when a touch at its centre would press the node's own button,
// "pressed" while that button is held, "rotation" (degrees counter-clockwise, a map's heading
// dot) and "text" when the node shows one. "null" when no such node
// is shown.
std::string describeUiNode(Engine& engine, std::string_view path);

}  // namespace furrow
