#pragma once
// The built-in meshes, at the sizes scene authors expect: a unit box and a unit sphere centred
// on the node, a cylinder and a capsule 2 high and 1 across (y is the axis), a 10 x 10 plane
// facing up, and a flat disc of radius 1 facing -z (the lamps of signal heads).

#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace furrow {

MeshData makeBox();
MeshData makeCylinder(int segments = 24);
MeshData makeSphere(int rings = 12, int segments = 24);
MeshData makeCapsule(int rings = 6, int segments = 24);
MeshData makePlane();
MeshData makeDisc(int segments = 20);

// The primitive of a MeshRenderer mesh name; nothing if it names no primitive.
std::optional<MeshData> makePrimitive(std::string_view name);

}  // namespace furrow
