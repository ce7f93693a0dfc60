#pragma once
// Reads a glTF model (.gltf or .glb) into one MeshData: every primitive of every mesh in the
// default scene, placed by its node's transform, one part per primitive with the slot of its
// material index. glTF is right-handed; the game is left-handed, so z is mirrored on the way in.

#include <optional>
#include <string>

#include "platform/render/MeshData.h"

namespace furrow {

// Nothing, with `error` naming the file and the reason, if the file cannot be used.
std::optional<MeshData> loadGltf(const std::string& path, std::string& error);

}  // namespace furrow
