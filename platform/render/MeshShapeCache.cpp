/*
 * Resolves a mesh name to data and keeps the resulting shapes without touching the GPU. Names are
 * tried as the lamp disc, then a generated primitive, then a glTF file, with a box as the last
 * resort, so a caller gets a mesh even when loading fails.
 */
#include "platform/render/MeshShapeCache.h"

#include "platform/render/GltfLoader.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/Assets.h"

namespace furrow {

MeshData loadNamedMesh(const std::string& modelsDir, const std::string& name,
                       const std::function<void(const std::string&)>& log) {
  if (name == MeshSource::kDisc) return makeDisc();
  std::optional<MeshData> data = makePrimitive(name);
  if (data) return std::move(*data);
  // This text is reported only when the name is refused; loadGltf replaces it when it fails.
  std::string error = "a name under assets/models, without '..'";
  if (Assets::isSafeName(name)) data = loadGltf(modelsDir + "/" + name, error);
  if (data) return std::move(*data);
  log("mesh '" + name + "': " + error + "; drawn as a box");
  return makeBox();
}

MeshShapeCache::MeshShapeCache(std::string modelsDir, std::function<void(const std::string&)> log)
    : modelsDir_(std::move(modelsDir)), log_(std::move(log)) {}

const MeshShape& MeshShapeCache::shape(const std::string& name) {
  auto it = shapes_.find(name);
  if (it != shapes_.end()) return *it->second;
  // Taken before the insertion, so ids count up from 0 in order of first request.
  const int id = static_cast<int>(shapes_.size());
  auto made = std::make_unique<MeshShape>(shapeOf(loadNamedMesh(modelsDir_, name, log_), id));
  return *shapes_.emplace(name, std::move(made)).first->second;
}

}  // namespace furrow
