#pragma once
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
