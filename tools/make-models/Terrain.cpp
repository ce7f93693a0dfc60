#include "tools/make-models/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace furrow::models {

namespace {

constexpr float kHalf = 120;  // the ground runs from -kHalf to kHalf on both axes, metres
constexpr float kCell = 4;    // metres between height samples

float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// How far (x, z) lies outside the flat areas, metres.
float outsideFlat(const GroundLayout& layout, float x, float z) {
  float out = 1e9f;
  for (const Area& a : layout.flat) {
    const float dx = std::max({a.x0 - x, x - a.x1, 0.0f});
    const float dz = std::max({a.z0 - z, z - a.z1, 0.0f});
    out = std::min(out, std::sqrt(dx * dx + dz * dz));
  }
  return out;
}

// Value noise on a lattice, the same for every run: a hash of the cell's corners.
float hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float noise(float x, float y) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1),
              d = hash(ix + 1, iy + 1);
  return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

bool inRect(float x, float z, float x0, float x1, float z0, float z1) {
  return x >= x0 && x <= x1 && z >= z0 && z <= z1;
}

// Distance from (x, z) to the segment a..b, metres.
float toSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

using Rgb = Vec3;

// The ground's colour at (x, z): grass with patches and mowing stripes, ploughed rows in the
// fields, dirt tracks and gravel yards.
Rgb groundColour(const GroundLayout& layout, float x, float z) {
  const float patch = noise(x * 0.08f, z * 0.08f) * 0.6f + noise(x * 0.5f, z * 0.5f) * 0.4f;
  Rgb grass = glm::mix(Rgb(0.30f, 0.50f, 0.17f), Rgb(0.42f, 0.62f, 0.24f), patch);
  const float out = outsideFlat(layout, x, z);
  if (out < 1 && std::fmod(std::abs(x + 200.0f), 8.0f) < 4.0f) grass *= 1.05f;  // mown
  const float hills = smooth(0, 30, out);
  grass = glm::mix(grass, Rgb(0.36f, 0.52f, 0.20f) * (0.9f + 0.2f * patch), hills * 0.6f);
  Rgb c = grass;
  for (const Area& a : layout.ploughed)
    if (inRect(x, z, a.x0, a.x1, a.z0, a.z1)) {
      const float furrow = 0.5f + 0.5f * std::cos(x * 2 * kPi / 1.4f);
      c = glm::mix(Rgb(0.30f, 0.20f, 0.12f), Rgb(0.47f, 0.34f, 0.22f),
                   furrow * 0.8f + patch * 0.2f);
    }
  const Vec2 p(x, z);
  for (const Track& t : layout.tracks) {
    const float d = toSegment(p, t.from, t.to);
    if (d >= t.halfWidth) continue;
    const float rut = std::abs(std::abs(d) - 0.8f) < 0.25f ? 0.85f : 1.0f;
    c = glm::mix(c, Rgb(0.50f, 0.40f, 0.28f) * rut * (0.9f + 0.2f * patch),
                 smooth(t.halfWidth, t.halfWidth - 0.6f, d));
  }
  for (const Area& a : layout.gravel)
    if (inRect(x, z, a.x0, a.x1, a.z0, a.z1)) {
      const float grain = noise(x * 3, z * 3);
      c = Rgb(0.58f, 0.54f, 0.47f) * (0.85f + 0.3f * grain);
    }
  return glm::clamp(c, Rgb(0), Rgb(1));
}

}  // namespace

float groundHeight(const GroundLayout& layout, float x, float z) {
  const float out = outsideFlat(layout, x, z);
  if (out <= 0) return 0;
  const float rolling = 2.5f + 1.6f * std::sin(x * 0.045f + 1.3f) * std::cos(z * 0.038f) +
                        1.2f * std::sin(z * 0.07f + x * 0.021f) +
                        1.5f * noise(x * 0.05f, z * 0.05f);
  const float fromCentre = std::max(std::abs(x - layout.centre.x), std::abs(z - layout.centre.y));
  const float edge = smooth(80, 118, fromCentre) * 9.0f;
  return smooth(0, 28, out) * (rolling + edge);
}

TerrainGrid terrainGrid(const GroundLayout& layout) {
  TerrainGrid g;
  g.cellSize = kCell;
  g.columns = g.rows = static_cast<int>(2 * kHalf / kCell) + 1;
  g.origin = layout.centre - Vec2(kHalf, kHalf);
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      const float h = groundHeight(layout, g.origin.x + kCell * static_cast<float>(c),
                                   g.origin.y + kCell * static_cast<float>(r));
      g.heights.push_back(std::round(h * 1000.0f) / 1000.0f);
    }
  return g;
}

Model terrainModel(const GroundLayout& layout, const TerrainGrid& g) {
  // Normals come from the neighbouring samples so the hills shade smoothly, across the tiles'
  // edges too.
  auto pos = [&](int c, int r) {
    return Vec3(g.origin.x + g.cellSize * static_cast<float>(c), g.height(c, r),
                g.origin.y + g.cellSize * static_cast<float>(r));
  };
  auto normal = [&](int c, int r) {
    const float hl = g.height(std::max(c - 1, 0), r),
                hr = g.height(std::min(c + 1, g.columns - 1), r);
    const float hd = g.height(c, std::max(r - 1, 0)), hu = g.height(c, std::min(r + 1, g.rows - 1));
    return glm::normalize(Vec3(hl - hr, 2 * g.cellSize, hd - hu));
  };
  auto uv = [&](int c, int r) {
    return Vec2(static_cast<float>(c) / static_cast<float>(g.columns - 1),
                static_cast<float>(r) / static_cast<float>(g.rows - 1));
  };
  Model model{"terrain_" + layout.shape + ".glb", {{"terrain_" + layout.name, {1, 1, 1, 1}}}, {}};
  model.nodes.push_back({"Terrain", Vec3(0), Mesh()});
  // Square tiles of the grid, one node (and so one mesh part) each: the renderer leaves out the
  // tiles outside the camera's view instead of shading the whole ground every frame.
  constexpr int kTiles = 4;  // along each side
  const int cellsC = g.columns - 1, cellsR = g.rows - 1;
  for (int tr = 0; tr < kTiles; ++tr)
    for (int tc = 0; tc < kTiles; ++tc) {
      const int c0 = cellsC * tc / kTiles, c1 = cellsC * (tc + 1) / kTiles;
      const int r0 = cellsR * tr / kTiles, r1 = cellsR * (tr + 1) / kTiles;
      Mesh tile;
      tile.useSlot(0);
      tile.grid(
          c1 - c0 + 1, r1 - r0 + 1, [&](int c, int r) { return pos(c0 + c, r0 + r); },
          [&](int c, int r) { return normal(c0 + c, r0 + r); },
          [&](int c, int r) { return uv(c0 + c, r0 + r); });
      model.nodes.push_back(
          {"Tile " + std::to_string(tr) + " " + std::to_string(tc), Vec3(0), std::move(tile)});
    }
  return model;
}

std::vector<unsigned char> terrainSplat(const GroundLayout& layout, const TerrainGrid& g) {
  const int size = layout.splatSize;
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<size_t>(size * size * 3));
  const float span = g.cellSize * static_cast<float>(g.columns - 1);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      const float x =
          g.origin.x + span * (static_cast<float>(col) + 0.5f) / static_cast<float>(size);
      // Images run top to bottom while v runs along +z: row 0 is the far (+z) edge.
      const float z =
          g.origin.y + span * (static_cast<float>(size - row) - 0.5f) / static_cast<float>(size);
      const Rgb c = groundColour(layout, x, z);
      for (int k = 0; k < 3; ++k)
        rgb.push_back(static_cast<unsigned char>(std::lround(c[k] * 255.0f)));
    }
  return rgb;
}

std::string terrainPrefab(const GroundLayout& layout, const TerrainGrid& g) {
  const std::string name = "terrain_" + layout.name;
  const std::string renderer = "    { \"type\": \"MeshRenderer\", \"mesh\": \"terrain_" +
                               layout.shape + ".glb\", \"materials\": [\"" + name +
                               "\"],\n      \"castShadows\": false }";
  std::string out =
      "{\n  // Written by tools/make-models (make models): do not edit by hand. The ground of " +
      layout.name + ",\n  // drawn from terrain_" + layout.shape + ".glb with the splat texture " +
      name +
      (layout.heightField ? ", and the height field the wheels\n  // roll on, from the same "
                            "heights. Flat (height 0) where it is played on; hills around.\n"
                          : ".\n  // Flat (height 0) where it is played on, where the scene's "
                            "plane carries the wheels;\n  // hills around.\n") +
      "  \"name\": \"Terrain\",\n  \"tag\": \"Scenery\",\n  \"components\": [\n" + renderer;
  if (!layout.heightField) return out + "\n  ]\n}\n";
  std::string heights;
  char buf[32];
  for (int r = 0; r < g.rows; ++r) {
    heights += r ? ",\n        " : "        ";
    for (int c = 0; c < g.columns; ++c) {
      std::snprintf(buf, sizeof buf, "%s%.3f", c ? ", " : "", static_cast<double>(g.height(c, r)));
      heights += buf;
    }
  }
  std::snprintf(buf, sizeof buf, "[%.0f, 0, %.0f]", static_cast<double>(g.origin.x),
                static_cast<double>(g.origin.y));
  return out + ",\n    { \"type\": \"HeightfieldCollider\", \"center\": " + std::string(buf) +
         ", \"cellSize\": " + std::to_string(static_cast<int>(g.cellSize)) +
         ",\n      \"columns\": " + std::to_string(g.columns) +
         ", \"rows\": " + std::to_string(g.rows) + ", \"heights\": [\n" + heights +
         "\n      ] }\n  ]\n}\n";
}

}  // namespace furrow::models
