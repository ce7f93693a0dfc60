#pragma once
// MeshData: a mesh on the CPU side, before it goes to the GPU. A mesh is split into parts; each
// part is drawn with the material of its slot (a glTF primitive's material index, or 0 for the
// generated primitives).

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace furrow {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshPart {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int slot = 0;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshPart> parts;

  // Appends one triangle by vertex numbers.
  void triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Closes the indices added since the last part into a part of `slot`.
  void endPart(int slot) {
    uint32_t first = parts.empty() ? 0 : parts.back().firstIndex + parts.back().indexCount;
    parts.push_back({first, static_cast<uint32_t>(indices.size()) - first, slot});
  }
};

}  // namespace furrow
