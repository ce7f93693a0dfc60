/*
 * Measures a mesh once so that drawing decisions need no vertices. shapeOf takes the bounds of the
 * whole and of each part, then lets closedSurface decide whether facingOf is consulted at all: an
 * open mesh is two-sided whatever its winding.
 */
#include "platform/render/MeshShape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace furrow {

namespace {

// True if every edge is shared by exactly two triangles once equal positions are welded (a
// mesh split at its seams for normals or uvs is still closed).
bool closedSurface(const MeshData& data) {
  std::map<std::tuple<long, long, long>, uint32_t> welded;
  std::vector<uint32_t> corner(data.vertices.size());
  for (size_t i = 0; i < data.vertices.size(); ++i) {
    const Vec3 p = data.vertices[i].position * 1e4f;  // a tenth of a millimetre
    const auto key = std::make_tuple(std::lround(p.x), std::lround(p.y), std::lround(p.z));
    // The map's size is read before the insertion, so a new position gets the next free number and
    // a repeated one keeps its first.
    corner[i] = welded.emplace(key, static_cast<uint32_t>(welded.size())).first->second;
  }
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  for (size_t t = 0; t + 2 < data.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const uint32_t a = corner[data.indices[t + static_cast<size_t>(e)]];
      const uint32_t b = corner[data.indices[t + static_cast<size_t>((e + 1) % 3)]];
      // Both ends were welded into one corner, so the edge has no length and is not counted.
      if (a == b) continue;
      // Neighbouring triangles usually run along a shared edge in opposite directions; sorting the
      // ends makes (5, 2) and (2, 5) one key.
      ++edges[std::minmax(a, b)];
    }
  for (const auto& [edge, uses] : edges)
    if (uses != 2) return false;
  return !edges.empty();
}

Facing facingOf(const MeshData& data) {
  int along = 0, against = 0;
  for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const MeshVertex& a = data.vertices[data.indices[t]];
    const MeshVertex& b = data.vertices[data.indices[t + 1]];
    const MeshVertex& c = data.vertices[data.indices[t + 2]];
    // Positive when the right-hand normal of the winding agrees with the stored normals. Corners
    // (0,0,0), (1,0,0), (0,1,0) with normals (0,0,1) give 3, so counter-clockwise. Values near
    // zero, as from slivers, have no vote, while a single disagreement makes the mesh two-sided.
    const float turn = glm::dot(glm::cross(b.position - a.position, c.position - a.position),
                                a.normal + b.normal + c.normal);
    if (turn > 1e-12f) ++along;
    if (turn < -1e-12f) ++against;
  }
  if (along > 0 && against == 0) return Facing::kCounterClockwise;
  if (against > 0 && along == 0) return Facing::kClockwise;
  return Facing::kTwoSided;
}

}  // namespace

MeshShape shapeOf(const MeshData& data, int id) {
  MeshShape s;
  s.id = id;
  s.parts = data.parts;
  // Without vertices the bounds stay zero and partBounds stays empty, even if there are parts.
  if (data.vertices.empty()) return s;
  s.boundsMin = s.boundsMax = data.vertices.front().position;
  for (const MeshVertex& v : data.vertices) {
    s.boundsMin = glm::min(s.boundsMin, v.position);
    s.boundsMax = glm::max(s.boundsMax, v.position);
  }
  for (const MeshPart& part : data.parts) {
    // Starting inside out works because no corner lies outside the mesh's bounds: for a mesh from
    // 0 to 4 in x the box starts as 4..0, and a corner at 3 makes it 3..3.
    MeshBox box{s.boundsMax, s.boundsMin};  // empty until a corner widens it
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
      const Vec3 p = data.vertices[data.indices[i]].position;
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    s.partBounds.push_back(box);
  }
  s.facing = closedSurface(data) ? facingOf(data) : Facing::kTwoSided;
  return s;
}

}  // namespace furrow
