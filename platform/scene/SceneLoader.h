#pragma once
// Reading scene and prefab files (JSON, comments allowed) into a Scene. The format is described
// in docs/scene-format.md. A file with any error loads nothing: every problem is reported with
// the file, the JSON path and the reason.

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace furrow {

// One entry of the build list (assets/scenes/index.json): a scene's name, its file and its
// build index.
struct SceneSource {
  std::string name;
  std::string file;
  int buildIndex = -1;
};

// The build list, in build-index order.
std::vector<SceneSource> readSceneIndex(const std::string& assetsDir,
                                        std::vector<LoadError>& errors);

// Builds the scene described by `source.file`; null, with `errors` filled, if anything is wrong.
std::unique_ptr<Scene> loadSceneFile(Engine& engine, const SceneSource& source,
                                     std::vector<LoadError>& errors);

// Adds the nodes of JSON text to the root of `scene`, which may be running (tests and tools).
// The text is a scene ({ "settings", "nodes" }: paths start at the scene root and reach the
// nodes `scene` already has) or one node object, as a prefab file holds (paths start at that
// node). The new components awake once all of the text is applied. `fileLabel` names the text
// in errors. Returns false, having changed nothing, on error.
bool loadNodesFromText(Scene& scene, const std::string& text, const std::string& fileLabel,
                       std::vector<LoadError>& errors);

}  // namespace furrow
