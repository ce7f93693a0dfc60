#pragma once
// Writes a Model as binary glTF 2.0 (.glb). The game's frame is left-handed and glTF's is
// right-handed, so z is mirrored on the way out (and triangle corners swapped to keep their
// fronts), the inverse of what the game's loader does on the way in. The same model always gives
// the same bytes: the JSON is written by hand in a fixed order with fixed number formats.

#include <string>
#include <vector>

#include "tools/make-models/Model.h"

namespace furrow::models {

std::vector<unsigned char> glbBytes(const Model& model);
// False, with `error` naming the file, if it cannot be written.
bool writeGlb(const std::string& path, const Model& model, std::string& error);

}  // namespace furrow::models
