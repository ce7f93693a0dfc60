// The prefab half of NodeLoader: placing a prefab file's node tree and applying the overrides
// the placing file writes over it.
//
// Order, which the format promises: the prefab is built as its own file (its references bound
// among its own nodes), then the instance's name, tag, active flag and transform, then the
// overrides, then the instance's extra components and children. Values written by the placing
// file therefore win, and its references are bound in the placing file's own second pass.

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/scene/NodeLoader.h"

namespace furrow {

using loader::Json;
using loader::step;

namespace {
// Prefab names may use sub-folders of assets/prefabs, never leave it.
bool safePrefabName(const std::string& name) {
  return Assets::isSafeName(name);
}

std::string cycleText(const std::vector<std::string>& stack, const std::string& again) {
  std::string text;
  auto first = std::find(stack.begin(), stack.end(), again);
  for (auto it = first; it != stack.end(); ++it) text += *it + " -> ";
  return text + again;
}

Component* firstOfType(Node& node, const std::string& type) {
  for (const auto& c : node.components())
    if (type == c->typeName()) return c.get();
  return nullptr;
}
}  // namespace

Node* NodeLoader::buildInstance(LoadScope& scope, const Json& j, Node* parent,
                                const std::string& where, const std::string* name) {
  reportUnknownKeys(scope, j, where,
                    {"prefab", "name", "tag", "active", "position", "rotation", "scale",
                     "overrides", "components", "children"},
                    "prefab instance");
  const Json& prefabKey = j["prefab"];
  if (!prefabKey.is_string()) {
    scope.error(where + "/prefab", "expected a prefab name, found " + loader::describe(prefabKey));
    return nullptr;
  }
  const std::string prefabName = prefabKey.get<std::string>();
  const PrefabCache::Entry* entry = prefab(scope, prefabName, where + "/prefab");
  if (!entry) return nullptr;

  std::string instanceName;
  if (auto it = j.find("name"); it != j.end()) {
    if (!it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().find('/') != std::string::npos) {
      scope.error(where + "/name", "a node name is text, not empty, without '/'");
      return nullptr;
    }
    instanceName = it->get<std::string>();
  }
  if (name) instanceName = *name;  // an outer file renaming this instance has the last word
  Node* root =
      instantiate(prefabName, *entry, parent, instanceName.empty() ? nullptr : &instanceName);
  if (!root) return nullptr;

  applyNodeValues(scope, j, *root, where);
  if (auto it = j.find("overrides"); it != j.end())
    applyOverrides(scope, *it, *root, where + "/overrides");
  if (auto it = j.find("components"); it != j.end())
    addComponents(scope, *it, *root, where + "/components");
  if (auto it = j.find("children"); it != j.end())
    addChildren(scope, *it, *root, where + "/children");
  return root;
}

const PrefabCache::Entry* NodeLoader::prefab(LoadScope& scope, const std::string& name,
                                             const std::string& where) {
  if (!safePrefabName(name)) {
    scope.error(where, "bad prefab name \"" + name + "\": a name under assets/prefabs, no '..'");
    return nullptr;
  }
  if (prefabStack_.size() >= kMaxPrefabDepth) {
    scope.error(where, "prefabs placed inside each other more than " +
                           std::to_string(kMaxPrefabDepth) + " deep: " + prefabStack_.front() +
                           " -> ... -> " + name);
    return nullptr;
  }
  if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
    scope.error(where, "prefab cycle: " + cycleText(prefabStack_, name));
    return nullptr;
  }
  auto [it, fresh] = prefabs_.entries.try_emplace(name);
  PrefabCache::Entry& e = it->second;
  if (fresh) {
    e.file = context_.engine.assets().pathOf("prefabs/" + name + ".json");
    std::optional<std::string> text = loader::readTextFile(e.file);
    e.opened = text.has_value();
    if (text) e.document = loader::parseDocument(std::move(*text), e.problem);
  }
  if (!e.opened) {
    scope.error(where, "no prefab \"" + name + "\" (cannot open " + e.file + ")");
    return nullptr;
  }
  if (!e.document) {
    // The prefab file's own fault: reported once, however often it is placed.
    if (!e.reported) context_.errors.push_back({e.file, "", e.problem});
    e.reported = true;
    return nullptr;
  }
  return &e;
}

Node* NodeLoader::instantiate(const std::string& prefabName, const PrefabCache::Entry& entry,
                              Node* parent, const std::string* name) {
  LoadScope inner(context_, entry.file, /*prefab=*/true);
  prefabStack_.push_back(prefabName);
  Node* root = build(inner, entry.document->root(), parent, "", name);
  prefabStack_.pop_back();
  if (!root) return nullptr;
  inner.setRoot(root);
  inner.resolve();
  return root;
}

void NodeLoader::applyOverrides(LoadScope& scope, const Json& overrides, Node& root,
                                const std::string& where) {
  if (!overrides.is_object()) {
    scope.error(where, "expected an object of paths inside the prefab, found " +
                           loader::describe(overrides));
    return;
  }
  // One override per node: two spellings of one path would write the same fields twice.
  std::unordered_map<Node*, std::string> seen;
  for (const auto& [key, values] : overrides.items()) {
    const std::string path(key);
    const std::string at = where + step(path);
    Node* target = root.findPath(loader::normalizePath(path));
    if (!target) {
      scope.error(at,
                  "no node \"" + path + "\" inside the prefab instance \"" + root.path() + "\"");
      continue;
    }
    auto [it, fresh] = seen.emplace(target, path);
    if (!fresh) {
      scope.error(at, "\"" + path + "\" names the same node as \"" + it->second + "\"");
      continue;
    }
    applyOverride(scope, values, *target, at);
  }
}

void NodeLoader::applyOverride(LoadScope& scope, const Json& o, Node& node,
                               const std::string& where) {
  if (!o.is_object()) {
    scope.error(where, "expected an override object, found " + loader::describe(o));
    return;
  }
  reportUnknownKeys(scope, o, where,
                    {"tag", "active", "position", "rotation", "scale", "components"}, "override");
  applyNodeValues(scope, o, node, where);
  auto list = o.find("components");
  if (list == o.end()) return;
  if (!list->is_object()) {
    scope.error(where + "/components",
                "expected an object of component type names, found " + loader::describe(*list));
    return;
  }
  for (const auto& [key, values] : list->items()) {
    const std::string typeName(key);
    const std::string at = where + "/components" + step(typeName);
    Component* target = firstOfType(node, typeName);
    const ComponentType* type = target ? context_.engine.registry().typeOf(*target) : nullptr;
    if (!type) {
      scope.error(at, context_.engine.registry().find(typeName)
                          ? "node \"" + node.path() + "\" has no " + typeName + " component"
                          : "unknown component type \"" + typeName + "\"");
      continue;
    }
    readComponent(scope, values, *target, *type, at, /*inList=*/false);
  }
}

}  // namespace furrow
