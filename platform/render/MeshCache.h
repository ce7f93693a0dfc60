#pragma once
// MeshCache: every mesh the scenes name, uploaded the first time it is drawn and kept for the
// run, with its shape for the draw plan (loaded as loadNamedMesh says).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GpuMesh.h"
#include "platform/render/MeshShape.h"

namespace furrow {

class MeshCache : public MeshSource {
 public:
  // `modelsDir` holds the glTF files; `log` takes the one-line errors.
  MeshCache(std::string modelsDir, std::function<void(const std::string&)> log);

  const MeshShape& shape(const std::string& name) override;
  // The uploaded mesh of a shape this cache gave out.
  const GpuMesh& gpu(const MeshShape& shape) const { return *gpu_[static_cast<size_t>(shape.id)]; }

 private:
  std::string modelsDir_;
  std::function<void(const std::string&)> log_;
  std::unordered_map<std::string, std::unique_ptr<MeshShape>> shapes_;
  std::vector<std::unique_ptr<GpuMesh>> gpu_;  // by shape id
};

}  // namespace furrow
