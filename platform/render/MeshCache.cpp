#include "platform/render/MeshCache.h"

#include "platform/render/GltfLoader.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/Assets.h"

namespace furrow {

MeshCache::MeshCache(std::string modelsDir, std::function<void(const std::string&)> log)
    : modelsDir_(std::move(modelsDir)), log_(std::move(log)) {}

const GpuMesh& MeshCache::get(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return *it->second;
  std::optional<MeshData> data = makePrimitive(name);
  if (!data) {
    std::string error = "a name under assets/models, without '..'";
    if (Assets::isSafeName(name)) data = loadGltf(modelsDir_ + "/" + name, error);
    if (!data) {
      log_("mesh '" + name + "': " + error + "; drawn as a box");
      data = makeBox();
    }
  }
  return *meshes_.emplace(name, std::make_unique<GpuMesh>(*data)).first->second;
}

const GpuMesh& MeshCache::disc() {
  auto it = meshes_.find(" disc");  // no scene can name it: mesh names have no leading blank
  if (it != meshes_.end()) return *it->second;
  return *meshes_.emplace(" disc", std::make_unique<GpuMesh>(makeDisc())).first->second;
}

}  // namespace furrow
