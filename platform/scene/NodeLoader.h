#pragma once
// NodeLoader: builds the node objects of a file into the scene: plain nodes with their
// components and children (NodeLoader.cpp), and prefab instances with their overrides
// (PrefabLoader.cpp). Included only by the loader.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/LoaderJson.h"
#include "platform/scene/LoaderScope.h"
#include "platform/scene/Registry.h"

namespace furrow {

// Prefab files read during a load, each parsed once however often it is placed.
struct PrefabCache {
  struct Entry {
    std::string file;
    std::optional<JsonDocument> document;
    std::string problem;  // why there is no document
    bool opened = false;  // the file exists (a syntax error is the file's fault, not the caller's)
    bool reported = false;
  };
  std::map<std::string, Entry> entries;
};

class NodeLoader {
 public:
  // Deeper trees are refused: building them would exhaust the stack long before a player could
  // see the difference.
  static constexpr int kMaxNodeDepth = 128;      // nodes inside nodes, through prefabs too
  static constexpr size_t kMaxPrefabDepth = 32;  // prefabs placed inside prefabs

 public:
  NodeLoader(LoadContext& context, PrefabCache& prefabs) : context_(context), prefabs_(prefabs) {}

  // Builds the node object `j`, found at `where` in the scope's file, under `parent` (null: the
  // scene root). `name`, if given, replaces the node's own name (a prefab instance's root).
  // Null if the node could not be made; the reason is reported.
  Node* build(LoadScope& scope, const loader::Json& j, Node* parent, const std::string& where,
              const std::string* name = nullptr);
  // Reports every component made by this loader with a required reference left unset. Runs
  // after the last pass, when overrides and second passes have all had their say.
  void checkRequired();

 private:
  struct Made {
    Component* component;
    const ComponentType* type;
    const std::string* file;  // in files_
    std::string where;
  };

  // NodeLoader.cpp
  Node* buildPlain(LoadScope& scope, const loader::Json& j, Node* parent, const std::string& where,
                   const std::string* name);
  void applyNodeValues(LoadScope& scope, const loader::Json& j, Node& node,
                       const std::string& where);
  void addComponents(LoadScope& scope, const loader::Json& list, Node& node,
                     const std::string& where);
  void addComponent(LoadScope& scope, const loader::Json& j, Node& node, const std::string& where);
  void addChildren(LoadScope& scope, const loader::Json& list, Node& node,
                   const std::string& where);
  void readComponent(LoadScope& scope, const loader::Json& j, Component& component,
                     const ComponentType& type, const std::string& where, bool inList);

  // PrefabLoader.cpp
  Node* buildInstance(LoadScope& scope, const loader::Json& j, Node* parent,
                      const std::string& where, const std::string* name);
  const PrefabCache::Entry* prefab(LoadScope& scope, const std::string& name,
                                   const std::string& where);
  Node* instantiate(const std::string& prefabName, const PrefabCache::Entry& entry, Node* parent,
                    const std::string* name);
  void applyOverrides(LoadScope& scope, const loader::Json& overrides, Node& root,
                      const std::string& where);
  void applyOverride(LoadScope& scope, const loader::Json& o, Node& node, const std::string& where);

  LoadContext& context_;
  PrefabCache& prefabs_;
  std::vector<Made> made_;
  std::deque<std::string> files_;  // the files components were made from, each run of one once
  std::vector<std::string> prefabStack_;  // prefabs being instantiated, outermost first
  int depth_ = 0;                         // nodes being built, outermost first
};

// Reports each key of the object `j` not in `allowed` as unknown to `what` ("node").
void reportUnknownKeys(LoadScope& scope, const loader::Json& j, const std::string& where,
                       std::initializer_list<const char*> allowed, const char* what);

}  // namespace furrow
