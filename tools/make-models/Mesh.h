#pragma once
// Mesh: a model's triangles as they are built, in the game's own frame (left-handed, y up, z
// forward, metres), grouped into one part per material slot. Every shape takes a placement
// matrix, so a recipe builds a part where it sits. A triangle's front is the side its normal
// points to; the shapes orient their faces outward themselves.

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace furrow::models {

struct Vertex {
  Vec3 position;  // metres
  Vec3 normal;    // unit length
  Vec2 uv;        // texture coordinates, (0, 0) at the top left
};

struct Part {
  int slot = 0;  // the model's material index
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

// A closed profile point for lathes: `radius` from the axis at `height` along it (metres).
struct ProfilePoint {
  float radius;
  float height;
};

// How finely a mesh is built. A coarse mesh stands in for a model seen from afar or in a phone's
// small picture: curves get half their segments, bevels under 2.5 cm become sharp edges and shapes
// under 4 cm every way (nuts, bolt heads) are left out.
enum class Detail { kFull, kCoarse };

class Mesh {
 public:
  explicit Mesh(Detail detail = Detail::kFull) : detail_(detail) {}

  // The material slot of the shapes added next.
  void useSlot(int slot) { slot_ = slot; }

  // A box of `size` centred at `at`'s origin, its edges cut by `bevel` metres (0: sharp).
  void box(const Mat4& at, Vec3 size, float bevel = 0);
  // A cylinder along local y, from -length/2 to length/2, with flat ends when `caps`.
  void cylinder(const Mat4& at, float radius, float length, int segments, bool caps = true);
  // A surface of revolution about local y through `profile`, from the first point to the last;
  // a point at radius 0 closes the end there.
  void lathe(const Mat4& at, const std::vector<ProfilePoint>& profile, int segments);
  // A convex polygon of the local xy plane, extruded along local z from -depth/2 to depth/2.
  void prism(const Mat4& at, const std::vector<Vec2>& polygon, float depth);
  // A curved band about local x (a fender, a bucket's back): radii `inner`..`outer` from angle
  // `from` to `to` (degrees, 0 toward +z, 90 toward +y), `width` along x.
  void arc(const Mat4& at, float inner, float outer, float from, float to, float width,
           int segments);
  // A treaded tyre about local y: `radius` outside the lugs, `width` across, `lugs` chevron lugs
  // `tread` metres proud of the carcass.
  void tyre(const Mat4& at, float radius, float width, float tread, int lugs);
  // A flat quad; its corners in order around it and its normal.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal);
  // A smooth grid surface of columns x rows samples; `position`, `normal` and `uv` give each
  // sample (column, row). Its front faces up (toward +y).
  template <class Position, class Normal, class Uv>
  void grid(int columns, int rows, Position position, Normal normal, Uv uv) {
    const Mat4 none(1.0f);
    std::vector<uint32_t> ids;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        ids.push_back(vertex(none, position(c, r), normal(c, r), uv(c, r)));
    for (int r = 0; r + 1 < rows; ++r)
      for (int c = 0; c + 1 < columns; ++c) {
        const uint32_t a = ids[static_cast<size_t>(r * columns + c)], b = a + 1;
        const uint32_t d = ids[static_cast<size_t>((r + 1) * columns + c)], e = d + 1;
        triangle(a, b, e, Vec3(0, 1, 0));
        triangle(a, e, d, Vec3(0, 1, 0));
      }
  }
  // Adds another mesh's parts, placed by `at`.
  void append(const Mesh& other, const Mat4& at);

  const std::vector<Part>& parts() const { return parts_; }
  size_t triangleCount() const;

 private:
  Part& part();
  uint32_t vertex(const Mat4& at, Vec3 position, Vec3 normal, Vec2 uv);
  // A triangle of the current part, turned so its front faces along `outward`.
  void triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);

  // Segments round a curve at this detail, at least `least`.
  int segmentsFor(int segments, int least) const;
  // True if a coarse mesh leaves out a shape this big (metres along each local axis).
  bool tooSmall(Vec3 extent) const;

  Detail detail_;
  int slot_ = 0;
  std::vector<Part> parts_;
};

// Placement helpers: a translation, a rotation in degrees about an axis, and a scale.
Mat4 at(Vec3 position);
Mat4 at(Vec3 position, Vec3 axis, float degrees);
Mat4 scaled(Mat4 m, Vec3 scale);

}  // namespace furrow::models
