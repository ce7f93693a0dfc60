/*
 * Builds the primitive meshes from code, each with positions, normals and texture coordinates. The
 * helpers append to the MeshData they are given and work by vertex index: addVertex() and ring()
 * return the index of what they added, and joinRings() and cap() make triangles from such indices.
 * Each maker starts from an empty mesh and calls endPart(0) after its last triangle.
 * makePrimitive() picks a maker by name.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>

namespace furrow {

namespace {

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// One face of a box: `n` its outward normal, `u` and `v` its in-plane axes (uv 0..1 along them).
void boxFace(MeshData& m, Vec3 n, Vec3 u, Vec3 v) {
  // The centre lies half a unit out along the normal, which makes the box 1 across. Faces share no
  // vertices, so each keeps its flat normal and its own full texture square.
  Vec3 c = n * 0.5f;
  uint32_t a = addVertex(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
  uint32_t b = addVertex(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
  uint32_t d = addVertex(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
  uint32_t e = addVertex(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
  m.triangle(a, b, d);
  m.triangle(a, d, e);
}

// A ring of vertices at height y and radius r, with normals from `normalAt`.
template <class NormalAt>
uint32_t ring(MeshData& m, int segments, float y, float r, float v, NormalAt normalAt) {
  uint32_t first = static_cast<uint32_t>(m.vertices.size());
  // Adds segments + 1 vertices: the last repeats the position of the first but has u = 1 instead
  // of 0, so the texture does not run backwards across the seam.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    Vec3 dir(std::cos(a), 0, std::sin(a));
    addVertex(m, Vec3(dir.x * r, y, dir.z * r), normalAt(dir),
              {static_cast<float>(i) / static_cast<float>(segments), v});
  }
  return first;
}

// Joins two rings made by ring() with quads.
void joinRings(MeshData& m, uint32_t lower, uint32_t upper, int segments) {
  // Both rings need the same segment count. With 24 segments, i + 1 reaches 24, the repeated seam
  // vertex, so no index has to wrap around.
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    m.triangle(lower + i, upper + i, upper + i + 1);
    m.triangle(lower + i, upper + i + 1, lower + i + 1);
  }
}

void cap(MeshData& m, int segments, float y, float r, bool top) {
  Vec3 n(0, top ? 1.0f : -1.0f, 0);
  uint32_t centre = addVertex(m, Vec3(0, y, 0), n, {0.5f, 0.5f});
  // The cap gets a rim of its own, since the side's vertices at the same places have outward
  // normals and would round off the edge.
  uint32_t first = ring(m, segments, y, r, 0, [&](Vec3) { return n; });
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    // The order is reversed for the bottom, so both caps wind the same way about their own
    // normals.
    if (top)
      m.triangle(centre, first + i + 1, first + i);
    else
      m.triangle(centre, first + i, first + i + 1);
  }
}

// Rings of a sphere of radius r from latitude `from` to `to` (radians, -pi/2 at the bottom),
// shifted up or down by `yOffset` (the capsule's halves).
void sphereBand(MeshData& m, int rings, int segments, float r, float from, float to,
                float yOffset) {
  uint32_t previous = 0;
  for (int k = 0; k <= rings; ++k) {
    // With 12 rings from -pi/2 to pi/2 each step is 15 degrees. rings must be at least 1, as it is
    // the divisor.
    float lat = from + (to - from) * static_cast<float>(k) / static_cast<float>(rings);
    float y = std::sin(lat) * r, rr = std::cos(lat) * r;
    uint32_t current =
        ring(m, segments, y + yOffset, rr, static_cast<float>(k) / rings, [&](Vec3 dir) {
          // Uses y without yOffset, so the normal points away from the centre of the shifted
          // sphere.
          return glm::normalize(Vec3(dir.x * rr, y, dir.z * rr) + Vec3(0, 1e-6f, 0));
        });
    // The first ring has nothing below it to join.
    if (k > 0) joinRings(m, previous, current, segments);
    previous = current;
  }
}

}  // namespace

MeshData makeBox() {
  MeshData m;
  boxFace(m, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
  boxFace(m, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
  boxFace(m, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  boxFace(m, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
  boxFace(m, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  boxFace(m, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
  m.endPart(0);
  return m;
}

MeshData makeCylinder(int segments) {
  MeshData m;
  auto side = [](Vec3 dir) { return dir; };
  uint32_t lower = ring(m, segments, -1, 0.5f, 0, side);
  uint32_t upper = ring(m, segments, 1, 0.5f, 1, side);
  joinRings(m, lower, upper, segments);
  cap(m, segments, 1, 0.5f, true);
  cap(m, segments, -1, 0.5f, false);
  m.endPart(0);
  return m;
}

MeshData makeSphere(int rings, int segments) {
  MeshData m;
  sphereBand(m, rings, segments, 0.5f, -kPi / 2, kPi / 2, 0);
  m.endPart(0);
  return m;
}

MeshData makeCapsule(int rings, int segments) {
  MeshData m;
  // Each half sphere is centred 0.5 from the middle and has radius 0.5, so the capsule ends at y =
  // -1 and y = 1. The wall between has the same horizontal normals where it meets them, so no
  // crease shows.
  sphereBand(m, rings, segments, 0.5f, -kPi / 2, 0, -0.5f);
  uint32_t lower = ring(m, segments, -0.5f, 0.5f, 0, [](Vec3 d) { return d; });
  uint32_t upper = ring(m, segments, 0.5f, 0.5f, 1, [](Vec3 d) { return d; });
  joinRings(m, lower, upper, segments);
  sphereBand(m, rings, segments, 0.5f, 0, kPi / 2, 0.5f);
  m.endPart(0);
  return m;
}

MeshData makePlane() {
  MeshData m;
  Vec3 n(0, 1, 0);
  uint32_t a = addVertex(m, {-5, 0, -5}, n, {0, 0});
  uint32_t b = addVertex(m, {5, 0, -5}, n, {1, 0});
  uint32_t c = addVertex(m, {5, 0, 5}, n, {1, 1});
  uint32_t d = addVertex(m, {-5, 0, 5}, n, {0, 1});
  m.triangle(a, c, b);
  m.triangle(a, d, c);
  m.endPart(0);
  return m;
}

MeshData makeDisc(int segments) {
  MeshData m;
  Vec3 n(0, 0, -1);
  uint32_t centre = addVertex(m, {0, 0, 0}, n, {0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    // Moves the rim from -1..1 to texture coordinates 0..1: angle 0 lands on (1, 0.5).
    addVertex(m, {std::cos(a), std::sin(a), 0}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  // The centre is vertex 0, so the rim starts at 1; with 20 segments the last triangle is 0, 20,
  // 21.
  for (uint32_t i = 1; i <= static_cast<uint32_t>(segments); ++i) m.triangle(centre, i, i + 1);
  m.endPart(0);
  return m;
}

// Names must match exactly. The disc has none here, so "disc" gives nullopt.
std::optional<MeshData> makePrimitive(std::string_view name) {
  if (name == "box") return makeBox();
  if (name == "cylinder") return makeCylinder();
  if (name == "sphere") return makeSphere();
  if (name == "capsule") return makeCapsule();
  if (name == "plane") return makePlane();
  return std::nullopt;
}

}  // namespace furrow
