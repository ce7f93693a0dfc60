/*
 * Turns simple shapes into indexed triangles, kept in one part per material slot. The shapes pass
 * their points through vertex(), which applies the placement at once, and then join the returned
 * indices with triangle(), which sets the winding. Because the stored positions are already
 * placed, the outward direction given to triangle() has to be placed too. Cylinders and tyres are
 * assembled from lathe() and box(), while append() copies finished parts directly. The current
 * slot is shared state: it decides where vertices land and which vertices an index refers to, so
 * it must not change between making a shape's vertices and joining them.
 */
#include "tools/make-models/Mesh.h"

#include <algorithm>
#include <cmath>

namespace furrow::models {

namespace {

// The grid lines of one axis of a box face: the edges and, with a bevel, where the cut begins.
std::vector<float> boxGrid(float half, float bevel) {
  // Values ascend, so neighbours bound one strip of the face: half 0.5 and bevel 0.1 give -0.5,
  // -0.4, 0.4, 0.5. The bevel must not exceed half, or the strips would cross.
  if (bevel <= 0) return {-half, half};
  return {-half, -half + bevel, half - bevel, half};
}

// The inverse transpose keeps a normal perpendicular to its surface under uneven scale, where the
// plain matrix would tilt it. A scale of (2, 1, 1) turns the direction (1, 1, 0) into (0.5, 1, 0)
// before it is made unit length again. A zero result falls back to straight up.
Vec3 normalOf(const Mat4& at, Vec3 n) {
  Vec3 w = glm::transpose(glm::inverse(glm::mat3(at))) * n;
  float len = glm::length(w);
  return len > 0 ? w / len : Vec3(0, 1, 0);
}

}  // namespace

Mat4 at(Vec3 position) {
  return glm::translate(Mat4(1.0f), position);
}

// The rotation applies first and the translation second, so a shape turns about its own origin and
// then moves to position.
Mat4 at(Vec3 position, Vec3 axis, float degrees) {
  return glm::rotate(at(position), degrees * kDegToRad, glm::normalize(axis));
}

// The scale is multiplied on the right, so it acts along the shape's local axes before whatever m
// does.
Mat4 scaled(Mat4 m, Vec3 scale) {
  return glm::scale(m, scale);
}

// The minimum applies to coarse meshes alone: with a least of 6, 32 becomes 16 and 8 becomes 6,
// while full detail returns the count untouched.
int Mesh::segmentsFor(int segments, int least) const {
  return detail_ == Detail::kFull ? segments : std::max(least, segments / 2);
}

// All three extents must be small, so a thin but long rod stays. The size is the one before
// placement; a scale in the matrix is not counted.
bool Mesh::tooSmall(Vec3 extent) const {
  constexpr float kSmallest = 0.04f;  // metres: under two pixels where coarse meshes stand in
  return detail_ == Detail::kCoarse && extent.x < kSmallest && extent.y < kSmallest &&
         extent.z < kSmallest;
}

// Finds the current slot's part or creates it. The reference holds until a part is added for
// another slot, since that can move the whole list.
Part& Mesh::part() {
  for (Part& p : parts_)
    if (p.slot == slot_) return p;
  parts_.push_back({slot_, {}, {}});
  // Parts stay in slot order so the file's primitives come out in the same order every run.
  std::sort(parts_.begin(), parts_.end(),
            [](const Part& a, const Part& b) { return a.slot < b.slot; });
  // Sorting may have moved the new part away from the end, so it is looked up again.
  for (Part& p : parts_)
    if (p.slot == slot_) return p;
  return parts_.back();
}

// The index counts within the current slot's part, not across the mesh.
uint32_t Mesh::vertex(const Mat4& place, Vec3 position, Vec3 normal, Vec2 uv) {
  Part& p = part();
  p.vertices.push_back({Vec3(place * Vec4(position, 1)), normalOf(place, normal), uv});
  return static_cast<uint32_t>(p.vertices.size() - 1);
}

void Mesh::triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  Part& p = part();
  const Vec3 pa = p.vertices[a].position, pb = p.vertices[b].position, pc = p.vertices[c].position;
  Vec3 n = glm::cross(pb - pa, pc - pa);
  // The cross product's length is twice the triangle's area. Skipping here leaves the vertices in
  // place and adds no indices.
  if (glm::length(n) < 1e-9f) return;  // a sliver where a lathe meets its axis
  // Swapping two corners reverses the winding, so callers may list corners in either direction.
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  p.indices.insert(p.indices.end(), {a, b, c});
}

void Mesh::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  const Mat4 none(1.0f);
  // Texture coordinates run in metres along the edges a-b and a-d, so a 2 by 3 quad spans (0, 0)
  // to (2, 3).
  float w = glm::length(b - a), h = glm::length(d - a);
  uint32_t ia = vertex(none, a, normal, {0, 0}), ib = vertex(none, b, normal, {w, 0});
  uint32_t ic = vertex(none, c, normal, {w, h}), id = vertex(none, d, normal, {0, h});
  triangle(ia, ib, ic, normal);
  triangle(ia, ic, id, normal);
}

void Mesh::box(const Mat4& place, Vec3 size, float bevel) {
  constexpr float kSharpestCoarseBevel = 0.025f;  // metres; a finer bevel is under a pixel
  if (tooSmall(size)) return;
  if (detail_ == Detail::kCoarse && bevel < kSharpestCoarseBevel) bevel = 0;
  const Vec3 half = size * 0.5f;
  // Limiting the bevel to the smallest half extent keeps the inner box from turning inside out,
  // which the clamp below relies on.
  bevel = std::min({bevel, half.x, half.y, half.z});
  const Vec3 inner = half - Vec3(bevel);
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const std::vector<float> gu = boxGrid(half[u], bevel), gv = boxGrid(half[v], bevel);
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 face(0);
      face[axis] = sign;
      const Mat4 world = place;
      std::vector<uint32_t> ids;
      for (float cu : gu)
        for (float cv : gv) {
          Vec3 p(0);
          p[axis] = sign * half[axis];
          p[u] = cu;
          p[v] = cv;
          Vec3 normal = face, pos = p;
          if (bevel > 0) {
            // Each grid point is pulled to a distance of one bevel from the inner box, which
            // rounds the normals over the edge. With half 0.5 and bevel 0.1, the point (0.5, 0.5,
            // 0.4) has core (0.4, 0.4, 0.4) and moves to about (0.471, 0.471, 0.4). The adjoining
            // face computes the same position, so the two meet without a gap.
            Vec3 core = glm::clamp(p, -inner, inner);
            normal = glm::normalize(p - core);
            pos = core + normal * bevel;
          }
          ids.push_back(vertex(world, pos, normal, {cu + half[u], cv + half[v]}));
        }
      // The flat face's direction serves its bevel strips as well, since they lean away from it by
      // less than a right angle.
      const Vec3 outward = normalOf(world, face);
      const size_t nv = gv.size();
      for (size_t i = 0; i + 1 < gu.size(); ++i)
        for (size_t j = 0; j + 1 < nv; ++j) {
          uint32_t a = ids[i * nv + j], b = ids[(i + 1) * nv + j];
          uint32_t c = ids[(i + 1) * nv + j + 1], d = ids[i * nv + j + 1];
          triangle(a, b, c, outward);
          triangle(a, c, d, outward);
        }
    }
  }
}

// The profile must hold at least one point, and its direction decides which side is outside: going
// up at a constant radius faces away from the axis, going down faces toward it.
void Mesh::lathe(const Mat4& place, const std::vector<ProfilePoint>& profile, int segments) {
  // Each profile step is a band of its own with its own normal, so the silhouette keeps the
  // hard edges a machined part has while it stays smooth around the axis.
  float widest = 0, low = profile.front().height, high = low;
  for (const ProfilePoint& p : profile) {
    widest = std::max(widest, p.radius);
    low = std::min(low, p.height);
    high = std::max(high, p.height);
  }
  if (tooSmall({2 * widest, high - low, 2 * widest})) return;
  segments = segmentsFor(segments, 6);
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const ProfilePoint p0 = profile[k], p1 = profile[k + 1];
    // This is the step turned a quarter circle in the radius-height plane. A step from radius 0 to
    // 1 at constant height gives (0, -1), a face pointing down.
    Vec2 n2(p1.height - p0.height, -(p1.radius - p0.radius));
    if (glm::length(n2) < 1e-9f) continue;
    n2 = glm::normalize(n2);
    std::vector<uint32_t> lower, upper;
    // One extra column repeats the first position, so u can reach 1 at the seam instead of running
    // back to 0 across the last segment.
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const Vec3 dir(std::cos(a), 0, std::sin(a));
      const Vec3 normal = dir * n2.x + Vec3(0, n2.y, 0);
      const float u = static_cast<float>(i) / static_cast<float>(segments);
      lower.push_back(vertex(place, dir * p0.radius + Vec3(0, p0.height, 0), normal, {u, 0}));
      upper.push_back(vertex(place, dir * p1.radius + Vec3(0, p1.height, 0), normal, {u, 1}));
    }
    for (int i = 0; i < segments; ++i) {
      // The stored normal is already placed, as triangle() needs. Where a radius is 0, one of the
      // two triangles collapses and is dropped there.
      const Vec3 out = part().vertices[lower[static_cast<size_t>(i)]].normal;
      triangle(lower[static_cast<size_t>(i)], upper[static_cast<size_t>(i)],
               upper[static_cast<size_t>(i) + 1], out);
      triangle(lower[static_cast<size_t>(i)], upper[static_cast<size_t>(i) + 1],
               lower[static_cast<size_t>(i) + 1], out);
    }
  }
}

void Mesh::cylinder(const Mat4& place, float radius, float length, int segments, bool caps) {
  const float h = length * 0.5f;
  // The points run from bottom to top so that the caps and the wall all face outward.
  if (caps)
    lathe(place, {{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
  else
    lathe(place, {{radius, -h}, {radius, h}}, segments);
}

// Needs at least three points, in either winding order, because each side's normal is checked
// against the centre.
void Mesh::prism(const Mat4& place, const std::vector<Vec2>& polygon, float depth) {
  const float h = depth * 0.5f;
  Vec2 centre(0);
  for (Vec2 p : polygon) centre += p;
  centre /= static_cast<float>(polygon.size());
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    Vec2 side = glm::normalize(Vec2(b.y - a.y, a.x - b.x));
    if (glm::dot(side, (a + b) * 0.5f - centre) < 0) side = -side;
    const Vec3 normal(side, 0);
    uint32_t i0 = vertex(place, {a, -h}, normal, {0, 0}),
             i1 = vertex(place, {b, -h}, normal, {1, 0});
    uint32_t i2 = vertex(place, {b, h}, normal, {1, 1}), i3 = vertex(place, {a, h}, normal, {0, 1});
    const Vec3 out = normalOf(place, normal);
    triangle(i0, i1, i2, out);
    triangle(i0, i2, i3, out);
  }
  for (float z : {-h, h}) {
    const Vec3 normal(0, 0, z < 0 ? -1 : 1);
    const Vec3 out = normalOf(place, normal);
    // Each end is a fan around the average point, which lies inside because the polygon is convex.
    // Its texture coordinates are the polygon's own, in metres.
    uint32_t c = vertex(place, {centre, z}, normal, centre);
    for (size_t i = 0; i < n; ++i) {
      uint32_t a = vertex(place, {polygon[i], z}, normal, polygon[i]);
      uint32_t b = vertex(place, {polygon[(i + 1) % n], z}, normal, polygon[(i + 1) % n]);
      triangle(c, a, b, out);
    }
  }
}

void Mesh::arc(const Mat4& place, float inner, float outer, float from, float to, float width,
               int segments) {
  segments = segmentsFor(segments, 4);
  const float hw = width * 0.5f;
  auto dirAt = [&](int i) {
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
    return Vec3(0, std::sin(a), std::cos(a));
  };
  for (int i = 0; i < segments; ++i) {
    const Vec3 d0 = dirAt(i), d1 = dirAt(i + 1);
    const float v0 = static_cast<float>(i) / static_cast<float>(segments);
    const float v1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    for (float r : {inner, outer}) {  // the curved faces, smooth around the bend
      // The outer face looks away from the axis and the inner one toward it.
      const float s = r == outer ? 1.0f : -1.0f;
      const Vec3 x(hw, 0, 0);
      uint32_t a = vertex(place, d0 * r - x, d0 * s, {0, v0}),
               b = vertex(place, d0 * r + x, d0 * s, {1, v0});
      uint32_t c = vertex(place, d1 * r + x, d1 * s, {1, v1}),
               d = vertex(place, d1 * r - x, d1 * s, {0, v1});
      const Vec3 out = normalOf(place, (d0 + d1) * s);
      triangle(a, b, c, out);
      triangle(a, c, d, out);
    }
    for (float x : {-hw, hw}) {  // the flat sides
      const Vec3 n(x < 0 ? -1 : 1, 0, 0), off(x, 0, 0);
      uint32_t a = vertex(place, d0 * inner + off, n, {0, v0}),
               b = vertex(place, d0 * outer + off, n, {1, v0});
      uint32_t c = vertex(place, d1 * outer + off, n, {1, v1}),
               d = vertex(place, d1 * inner + off, n, {0, v1});
      const Vec3 out = normalOf(place, n);
      triangle(a, b, c, out);
      triangle(a, c, d, out);
    }
  }
  for (int end : {0, segments}) {  // the two cut ends
    const Vec3 d = dirAt(end);
    // The direction to the neighbouring sample, negated, points out of the band at either end,
    // whichever way the angles run.
    const Vec3 tangent = glm::normalize(dirAt(end == 0 ? 1 : segments - 1) - d) * -1.0f;
    const Vec3 x(hw, 0, 0);
    uint32_t a = vertex(place, d * inner - x, tangent, {0, 0}),
             b = vertex(place, d * inner + x, tangent, {1, 0});
    uint32_t c = vertex(place, d * outer + x, tangent, {1, 1}),
             e = vertex(place, d * outer - x, tangent, {0, 1});
    const Vec3 out = normalOf(place, tangent);
    triangle(a, b, c, out);
    triangle(a, c, e, out);
  }
}

void Mesh::tyre(const Mat4& place, float radius, float width, float tread, int lugs) {
  // The shoulder takes a fifth of the width up to 6 cm: a width of 0.2 gives 0.04.
  const float body = radius - tread, hw = width * 0.5f, round = std::min(0.06f, width * 0.2f);
  const float bead = radius * 0.6f;
  lathe(place,
        {{bead, -hw},
         {body - round, -hw},
         {body - round * 0.3f, -hw + round * 0.3f},
         {body, -hw + round},
         {body, hw - round},
         {body - round * 0.3f, hw - round * 0.3f},
         {body - round, hw},
         {bead, hw},
         {bead, -hw}},  // round the bead too: a closed tyre skips its back faces when drawn
        32);
  // Chevron lugs, the two rows half a pitch apart and leaning opposite ways.
  const float pitch = 360.0f / static_cast<float>(lugs);
  // A lug fills 40% of its pitch along the carcass: with body 0.75 and 20 lugs, about 0.094 m.
  const float thick = 2 * kPi * body / static_cast<float>(lugs) * 0.4f;
  for (int i = 0; i < lugs; ++i)
    for (int row = 0; row < 2; ++row) {
      const float side = row == 0 ? -1.0f : 1.0f;
      const float angle = pitch * (static_cast<float>(i) + 0.5f * static_cast<float>(row));
      Mat4 m = place * glm::rotate(Mat4(1.0f), angle * kDegToRad, Vec3(0, 1, 0));
      // The lug reaches from 1 cm inside the carcass to the full radius, so no gap shows beneath
      // it on the curved surface.
      m = glm::translate(m, Vec3(body + tread * 0.5f - 0.005f, side * width * 0.24f, 0));
      m = glm::rotate(m, side * 28.0f * kDegToRad, Vec3(1, 0, 0));
      box(m, Vec3(tread + 0.01f, width * 0.5f, thick));
    }
}

// Leaves the current slot at the last part copied, so call useSlot() before adding more shapes.
// The other mesh keeps the detail it was built with.
void Mesh::append(const Mesh& other, const Mat4& place) {
  for (const Part& p : other.parts_) {
    useSlot(p.slot);
    Part& mine = part();
    // Taken before copying, since the incoming indices start at 0: with 100 vertices present,
    // index 3 becomes 103.
    const auto base = static_cast<uint32_t>(mine.vertices.size());
    for (const Vertex& v : p.vertices)
      mine.vertices.push_back({Vec3(place * Vec4(v.position, 1)), normalOf(place, v.normal), v.uv});
    // A mirroring placement turns every triangle inside out unless its corners are swapped.
    const bool mirrored = glm::determinant(glm::mat3(place)) < 0;
    for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
      mine.indices.push_back(base + p.indices[i]);
      mine.indices.push_back(base + p.indices[mirrored ? i + 2 : i + 1]);
      mine.indices.push_back(base + p.indices[mirrored ? i + 1 : i + 2]);
    }
  }
}

size_t Mesh::triangleCount() const {
  size_t n = 0;
  for (const Part& p : parts_) n += p.indices.size() / 3;
  return n;
}

}  // namespace furrow::models
