#pragma once
// Model: what one glTF file holds. Named nodes, each with its mesh, placed under one root, and
// the materials the mesh parts' slots index. A prefab's MeshRenderer names the game's material
// for each slot; the colours here are what other glTF viewers show.

#include <string>
#include <vector>

#include "tools/make-models/Mesh.h"

namespace furrow::models {

struct ModelMaterial {
  std::string name;  // a material of assets/materials.json that suits this slot
  Vec4 color;        // linear RGBA, 0..1
};

struct ModelNode {
  std::string name;  // the part's name, or the pivot it turns about
  Vec3 translation;  // from the root, metres, in the game's frame
  Mesh mesh;         // may be empty for a bare pivot
};

struct Model {
  std::string file;  // file name under assets/models, ending in .glb
  std::vector<ModelMaterial> materials;
  std::vector<ModelNode> nodes;  // nodes[0] is the root; the rest hang under it
};

}  // namespace furrow::models
