#pragma once
// MeshCache: every mesh the scenes name, uploaded the first time it is drawn and kept for the
// run. A glTF file that cannot be read logs one line and is drawn as a box, so a missing model
// shows as a placeholder instead of a hole.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GpuMesh.h"

namespace furrow {

class MeshCache {
 public:
  // `modelsDir` holds the glTF files; `log` takes the one-line errors.
  MeshCache(std::string modelsDir, std::function<void(const std::string&)> log);

  const GpuMesh& get(const std::string& name);
  const GpuMesh& disc();  // the signal lamps' face

 private:
  std::string modelsDir_;
  std::function<void(const std::string&)> log_;
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace furrow
