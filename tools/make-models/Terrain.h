#pragma once
// The ground of a scene: one height function feeds both the drawn mesh and the physics' height
// field, so wheels roll on what the player sees. It is flat where the play area lies (the yard,
// tracks, roads and fields), rolls into gentle hills around it and rises toward the world's edge
// so the edge hides behind hills and fog. The ground's colours come from a generated splat
// texture: grass, dirt tracks, ploughed rows and gravel. Each scene's ground is a layout: where
// it is flat and what is painted where (GroundLayouts.cpp).

#include <string>
#include <vector>

#include "tools/make-models/Model.h"

namespace furrow::models {

// An axis-aligned rectangle of the ground, metres.
struct Area {
  float x0, x1;  // west and east edges
  float z0, z1;  // south and north edges
};

// A dirt track with wheel ruts from `from` to `to` (x, z), metres.
struct Track {
  Vec2 from, to;
  float halfWidth = 2;  // metres from the centre line to the verge
};

struct GroundLayout {
  std::string name;            // files terrain_<name>.png (textures) and .json (prefabs)
  std::string shape;           // the mesh terrain_<shape>.glb, shared by layouts of one shape
  Vec2 centre{0};              // (x, z) of the ground's middle, metres
  std::vector<Area> flat;      // kept level at height 0: everything that is played on
  std::vector<Area> ploughed;  // fields, furrows along z
  std::vector<Area> gravel;    // yards
  std::vector<Track> tracks;   // dirt tracks
  int splatSize = 512;         // texels per side of the splat texture
  // Whether the prefab carries the height field. A level's wheels roll on its scene's plane
  // instead, which matches the flat play area its fence keeps them on: the levels' recorded
  // replays are tuned to the plane's contacts.
  bool heightField = true;
};

struct TerrainGrid {
  int columns = 0;             // samples along x
  int rows = 0;                // samples along z
  float cellSize = 0;          // metres between samples
  Vec2 origin{0};              // (x, z) of sample (0, 0), metres
  std::vector<float> heights;  // metres, row after row (z), rounded to millimetres
  float height(int column, int row) const {
    return heights[static_cast<size_t>(row * columns + column)];
  }
};

// Every scene's ground, free mode's farm first.
std::vector<GroundLayout> groundLayouts();
const GroundLayout& farmLayout();

// Height of the ground at (x, z), metres; 0 across the flat areas.
float groundHeight(const GroundLayout& layout, float x, float z);
TerrainGrid terrainGrid(const GroundLayout& layout);
// The grid as a mesh (terrain_<shape>.glb), its uv running 0..1 across the whole ground for the
// splat texture.
Model terrainModel(const GroundLayout& layout, const TerrainGrid& grid);
// The splat texture: RGB pixels, splatSize per side, row 0 along the ground's far (+z) edge.
std::vector<unsigned char> terrainSplat(const GroundLayout& layout, const TerrainGrid& grid);
// The prefab that places the ground: the mesh and the height field collider with the same
// heights.
std::string terrainPrefab(const GroundLayout& layout, const TerrainGrid& grid);

}  // namespace furrow::models
