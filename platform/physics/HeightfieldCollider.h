#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace furrow {

// Ground from a grid of heights. Sample (column i, row j) lies at local
// center + (i * cellSize, heights[j * columns + i], j * cellSize): the grid runs along +x and +z
// from `center`. Always static.
class HeightfieldCollider : public Collider {
 public:
  static constexpr const char* kTypeName = "HeightfieldCollider";
  int columns = 2;                         // samples along x (at least 2)
  int rows = 2;                            // samples along z (at least 2)
  float cellSize = 1.0f;                   // m between neighbouring samples
  std::vector<float> heights{0, 0, 0, 0};  // m, rows * columns values, row after row

  HeightfieldCollider() : Collider(ColliderShape::Heightfield) {}

  // What makes the grid unusable, or empty. The sample count is worked out in 64 bits: two large
  // sides would overflow an int and could seem to match the heights given.
  std::string problem() const {
    const int64_t count = int64_t{columns} * int64_t{rows};
    if (columns < 2 || rows < 2 || !(cellSize > 0) || !std::isfinite(cellSize) ||
        count != static_cast<int64_t>(heights.size()))
      return "HeightfieldCollider needs columns and rows of at least 2, a cellSize above 0 and "
             "columns * rows heights (has " +
             std::to_string(columns) + " x " + std::to_string(rows) + ", " +
             std::to_string(heights.size()) + " heights)";
    return {};
  }
  std::string loadProblem() const override { return problem(); }
  template <class V>
  void fields(V& v) {
    baseFields(v);
    v("columns", columns);
    v("rows", rows);
    v("cellSize", cellSize);
    v("heights", heights);
  }
};

}  // namespace furrow
