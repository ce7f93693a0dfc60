#include "platform/scene/SceneLoader.h"

namespace furrow {

std::vector<SceneSource> readSceneIndex(const std::string&, std::vector<LoadError>&) { return {}; }

std::unique_ptr<Scene> loadSceneFile(Engine&, const SceneSource& source,
                                     std::vector<LoadError>& errors) {
  errors.push_back({source.file, "", "scene loading is not built yet"});
  return nullptr;
}

bool loadNodesFromText(Scene&, const std::string&, const std::string& fileLabel,
                       std::vector<LoadError>& errors) {
  errors.push_back({fileLabel, "", "scene loading is not built yet"});
  return false;
}

}  // namespace furrow
