#pragma once
// MeshShape: what drawing decisions need to know about a mesh without its vertices: its parts
// (slot and index range) and the box around it in its own space. Culling, batching and the
// draw counters work on shapes alone, so they run the same with and without a GPU.

#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace furrow {

// Which way round a mesh's front faces are wound, as stored (counter-clockwise: the right-hand
// rule points along the normals). Only a closed surface whose triangles all agree with their
// normals may skip its back faces; anything else is drawn two-sided.
enum class Facing { kTwoSided, kCounterClockwise, kClockwise };

struct MeshBox {
  Vec3 min{0}, max{0};  // the mesh's own space, metres
};

struct MeshShape {
  int id = 0;                       // the mesh's number in the source that made it
  std::vector<MeshPart> parts;      // as in MeshData
  std::vector<MeshBox> partBounds;  // the box round each part, in the order of `parts`
  Vec3 boundsMin{0}, boundsMax{0};  // the mesh's own space, metres
  Facing facing = Facing::kTwoSided;
};

MeshShape shapeOf(const MeshData& data, int id);

// Hands out the shape of a mesh by the name a MeshRenderer gives it; the same name always gives
// the same shape (and id) for the source's lifetime.
class MeshSource {
 public:
  virtual ~MeshSource() = default;
  virtual const MeshShape& shape(const std::string& name) = 0;

  // The name of the signal lamps' face; no scene can name it (mesh names have no leading blank).
  static constexpr const char* kDisc = " disc";
};

}  // namespace furrow
