/*
 * Loads, uploads and measures a mesh on the first request for its name, then answers from the map.
 * That first request creates a GpuMesh, so it needs a current GL context.
 */
#include "platform/render/MeshCache.h"

#include "platform/render/MeshShapeCache.h"

namespace furrow {

MeshCache::MeshCache(std::string modelsDir, std::function<void(const std::string&)> log)
    : modelsDir_(std::move(modelsDir)), log_(std::move(log)) {}

const MeshShape& MeshCache::shape(const std::string& name) {
  auto it = shapes_.find(name);
  if (it != shapes_.end()) return *it->second;
  const MeshData data = loadNamedMesh(modelsDir_, name, log_);
  gpu_.push_back(std::make_unique<GpuMesh>(data));
  // The id is the mesh's place in gpu_, which gpu() indexes, so the upload must be pushed first.
  auto made = std::make_unique<MeshShape>(shapeOf(data, static_cast<int>(gpu_.size()) - 1));
  return *shapes_.emplace(name, std::move(made)).first->second;
}

}  // namespace furrow
