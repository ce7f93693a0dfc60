#pragma once
// The farm's ground: one height function feeds both the drawn mesh and the physics' height field,
// so wheels roll on what the player sees. It is flat where the yard, tracks, roads and fields lie
// (the levels' and free mode's play areas), rolls into gentle hills around them and rises toward
// the world's edge so the edge hides behind hills and fog. The ground's colours come from a
// generated splat texture: grass, dirt tracks, ploughed rows and the gravel yard.

#include <string>
#include <vector>

#include "tools/make-models/Model.h"

namespace furrow::models {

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

// Height of the ground at (x, z), metres; 0 across the flat farm.
float farmHeight(float x, float z);
TerrainGrid farmTerrain();
// The grid as a mesh, its uv running 0..1 across the whole ground for the splat texture.
Model terrainModel(const TerrainGrid& grid);
// The splat texture: `size` x `size` RGB pixels, row 0 along the ground's far (+z) edge.
std::vector<unsigned char> terrainSplat(const TerrainGrid& grid, int size);
// The prefab that places the ground: the mesh and the height field collider with the same
// heights.
std::string terrainPrefab(const TerrainGrid& grid);

inline constexpr int kSplatSize = 1024;  // texels per side of the splat texture

}  // namespace furrow::models
