// Scene files and the build list. A load runs in passes: build every node and component (values
// land at once, references are recorded), bind each file's references once all of its nodes
// exist, then check that no required reference is left unset. Any error anywhere and the
// caller gets nothing: a new scene is dropped before it ever ran, and text added to a running
// scene is tried on a scene of its own first.

#include "platform/scene/SceneLoader.h"

#include <set>

#include "platform/scene/NodeLoader.h"

namespace furrow {

using loader::Json;

namespace {

std::optional<JsonDocument> readDocument(const std::string& file, std::vector<LoadError>& errors) {
  std::optional<std::string> text = loader::readTextFile(file);
  if (!text) {
    errors.push_back({file, "", "cannot open the file"});
    return std::nullopt;
  }
  std::string problem;
  std::optional<JsonDocument> doc = loader::parseDocument(std::move(*text), problem);
  if (!doc) errors.push_back({file, "", problem});
  return doc;
}

void readSettings(LoadScope& scope, const Json& j, SceneSettings& settings) {
  FieldPlace place{"/settings", "settings"};
  if (!j.is_object()) {
    scope.error(place.where(), "expected an object of settings, found " + loader::describe(j));
    return;
  }
  FieldReader reader(scope, loader::refOf(j), place);
  settings.fields(reader);
  reader.reportUnknown();
  // Time would quietly fall back to its default step; a designer should hear about it.
  if (!(settings.fixedStep >= Time::kMinFixedStep && settings.fixedStep <= Time::kMaxFixedStep))
    scope.error(place.where() + "/fixedStep", "settings.fixedStep must lie between " +
                                                  std::to_string(Time::kMinFixedStep) + " and " +
                                                  std::to_string(Time::kMaxFixedStep) + " seconds");
}

bool isSceneDocument(const Json& doc) {
  return doc.contains("nodes") || doc.contains("settings");
}

// A scene document: { "settings": {...}, "nodes": [...] }; paths start at the scene root.
void buildScene(LoadContext& ctx, NodeLoader& nodes, const Json& doc, const std::string& file,
                SceneSettings& settings) {
  LoadScope scope(ctx, file, /*prefab=*/false);
  reportUnknownKeys(scope, doc, "", {"settings", "nodes"}, "scene");
  if (auto it = doc.find("settings"); it != doc.end()) readSettings(scope, *it, settings);
  if (auto it = doc.find("nodes"); it != doc.end()) {
    if (!it->is_array()) {
      scope.error("/nodes", "expected a list of nodes, found " + loader::describe(*it));
    } else {
      for (size_t i = 0; i < it->size(); ++i)
        nodes.build(scope, (*it)[i], nullptr, "/nodes" + loader::step(i));
    }
  }
  scope.resolve();
}

// A single node object, as a prefab file holds; paths start at that node.
void buildLoneNode(LoadContext& ctx, NodeLoader& nodes, const Json& doc, const std::string& file) {
  LoadScope scope(ctx, file, /*prefab=*/true);
  Node* root = nodes.build(scope, doc, nullptr, "");
  if (!root) return;
  scope.setRoot(root);
  scope.resolve();
}

// A fault inside a prefab placed five times is one fault: of the errors at one place of one
// file, only the first is kept (the others differ only in the instance's name).
void dropRepeats(std::vector<LoadError>& errors, size_t from) {
  std::set<std::pair<std::string, std::string>> seen;
  size_t kept = from;
  for (size_t i = from; i < errors.size(); ++i) {
    if (!seen.insert({errors[i].file, errors[i].where}).second) continue;
    if (kept != i) errors[kept] = std::move(errors[i]);
    ++kept;
  }
  errors.resize(kept);
}

// Builds `doc` into ctx.scene; true if nothing went wrong.
bool build(LoadContext& ctx, PrefabCache& prefabs, const Json& doc, const std::string& file,
           SceneSettings& settings, bool sceneOnly) {
  const size_t before = ctx.errors.size();
  if (!doc.is_object()) {
    ctx.errors.push_back({file, "", "expected an object, found " + loader::describe(doc)});
    return false;
  }
  NodeLoader nodes(ctx, prefabs);
  if (sceneOnly || isSceneDocument(doc))
    buildScene(ctx, nodes, doc, file, settings);
  else
    buildLoneNode(ctx, nodes, doc, file);
  nodes.checkRequired();
  dropRepeats(ctx.errors, before);
  return ctx.errors.size() == before;
}

}  // namespace

std::vector<SceneSource> readSceneIndex(const std::string& assetsDir,
                                        std::vector<LoadError>& errors) {
  const std::string file = assetsDir + "/scenes/index.json";
  std::optional<JsonDocument> parsed = readDocument(file, errors);
  if (!parsed) return {};
  const Json* doc = &parsed->root();
  auto list = doc->is_object() ? doc->find("scenes") : doc->end();
  if (!doc->is_object() || list == doc->end() || !list->is_array()) {
    errors.push_back({file, "", "expected { \"scenes\": [ { \"name\", \"file\" }, ... ] }"});
    return {};
  }
  std::vector<SceneSource> out;
  std::set<std::string> names;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    const std::string where = "/scenes" + loader::step(i);
    std::string name, path, problem;
    if (!e.is_object() || !e.contains("name") || !e.contains("file") ||
        !loader::convert(e["name"], name, problem) || !loader::convert(e["file"], path, problem)) {
      errors.push_back({file, where, "a scene entry is { \"name\": text, \"file\": text }"});
      continue;
    }
    if (!names.insert(name).second)
      errors.push_back({file, where + "/name", "scene \"" + name + "\" is listed twice"});
    out.push_back({name, assetsDir + "/" + path, static_cast<int>(i)});
  }
  return out;
}

std::unique_ptr<Scene> loadSceneFile(Engine& engine, const SceneSource& source,
                                     std::vector<LoadError>& errors) {
  std::optional<JsonDocument> parsed = readDocument(source.file, errors);
  if (!parsed) return nullptr;
  const Json* doc = &parsed->root();
  auto scene = std::make_unique<Scene>(engine, source.name, source.buildIndex);
  scene->setFile(source.file);
  scene->beginLoading();
  LoadContext ctx(engine, *scene, errors);
  PrefabCache prefabs;
  if (!build(ctx, prefabs, *doc, source.file, scene->settings(), /*sceneOnly=*/true))
    return nullptr;
  engine.time().setFixedDeltaTime(scene->settings().fixedStep);
  return scene;
}

bool loadNodesFromText(Scene& scene, const std::string& text, const std::string& fileLabel,
                       std::vector<LoadError>& errors) {
  std::string problem;
  std::optional<JsonDocument> parsed = loader::parseDocument(text, problem);
  if (!parsed) {
    errors.push_back({fileLabel, "", problem});
    return false;
  }
  const Json* doc = &parsed->root();
  Engine& engine = scene.engine();
  PrefabCache prefabs;  // shared by both builds, so both see the same prefab files
  {
    // The trial: the same build into a scene of its own, whose paths also reach the nodes
    // `scene` already has. It finds every error without `scene` seeing half a file.
    Scene trial(engine, scene.name(), scene.buildIndex());
    trial.beginLoading();
    LoadContext ctx(engine, trial, errors);
    ctx.lookup = {&scene, &trial};
    SceneSettings settings = scene.settings();
    if (!build(ctx, prefabs, *doc, fileLabel, settings, /*sceneOnly=*/false)) return false;
  }
  scene.beginLoading();
  LoadContext ctx(engine, scene, errors);
  bool ok = build(ctx, prefabs, *doc, fileLabel, scene.settings(), /*sceneOnly=*/false);
  scene.finishLoading();
  if (doc->is_object() && doc->contains("settings"))
    engine.time().setFixedDeltaTime(scene.settings().fixedStep);
  return ok;
}

}  // namespace furrow
