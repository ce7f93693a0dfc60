#pragma once
// Meshes by the names scenes give them: a primitive, the signal lamps' disc, or a glTF file
// under the models folder. A file that cannot be read logs one line and stands as a box, so a
// missing model shows as a placeholder instead of a hole.
//
// MeshShapeCache keeps only the shapes, for counting and culling without a GPU (benchmarks,
// tests); the GL renderer's MeshCache loads the same way and uploads the vertices too.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshShape.h"

namespace furrow {

MeshData loadNamedMesh(const std::string& modelsDir, const std::string& name,
                       const std::function<void(const std::string&)>& log);

class MeshShapeCache : public MeshSource {
 public:
  MeshShapeCache(std::string modelsDir, std::function<void(const std::string&)> log);

  const MeshShape& shape(const std::string& name) override;

 private:
  std::string modelsDir_;
  std::function<void(const std::string&)> log_;
  std::unordered_map<std::string, std::unique_ptr<MeshShape>> shapes_;
};

}  // namespace furrow
