#include "platform/render/MeshShape.h"

namespace furrow {

MeshShape shapeOf(const MeshData& data, int id) {
  MeshShape s;
  s.id = id;
  s.parts = data.parts;
  if (data.vertices.empty()) return s;
  s.boundsMin = s.boundsMax = data.vertices.front().position;
  for (const MeshVertex& v : data.vertices) {
    s.boundsMin = glm::min(s.boundsMin, v.position);
    s.boundsMax = glm::max(s.boundsMax, v.position);
  }
  return s;
}

}  // namespace furrow
