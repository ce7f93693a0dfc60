/*
 * Builds scene nodes and their components from parsed JSON, then checks the components it made.
 * build() sends each node object to buildInstance() or buildPlain(); the latter creates the node,
 * sets its values, adds its components and hands each child back to build(), so the tree is walked
 * depth first. Mistakes go to the LoadScope and the walk carries on, so one load can report
 * several. Each component made is noted in made_, which checkRequired() goes through; as deferred
 * references are bound only in LoadScope::resolve(), that check belongs after it.
 */
#include "platform/scene/NodeLoader.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace furrow {

using loader::Json;
using loader::step;

// Reports each key of `j` that is not in `allowed`, at the key's own path: with `where`
// "/children/2", a stray "colour" is reported at "/children/2/colour". `j` must be an object.
void reportUnknownKeys(LoadScope& scope, const Json& j, const std::string& where,
                       std::initializer_list<const char*> allowed, const char* what) {
  for (const auto& [key, value] : j.items()) {
    bool known =
        std::any_of(allowed.begin(), allowed.end(), [&k = key](const char* a) { return k == a; });
    if (!known)
      scope.error(where + step(key),
                  std::string("unknown ") + what + " key \"" + std::string(key) + "\"");
  }
}

namespace {
// Reads `key` of `j` if present and hands it to `apply`; a mismatch is reported.
template <class T, class Apply>
void readKey(LoadScope& scope, const Json& j, const char* key, const FieldPlace& place,
             Apply apply) {
  auto it = j.find(key);
  // An absent key is no error: the target keeps the value it has, as it does when the conversion
  // fails.
  if (it == j.end()) return;
  T value{};
  std::string error;
  if (loader::convert(*it, value, error))
    apply(value);
  else
    scope.error(place.child(key).where(), place.child(key).label() + ": " + error);
}

// Paths split names at '/' and drop empty and "." steps, so a node with such a name could not be
// reached by a reference.
bool usableName(const std::string& name) {
  return !name.empty() && name != "." && name.find('/') == std::string::npos;
}
}  // namespace

Node* NodeLoader::build(LoadScope& scope, const Json& j, Node* parent, const std::string& where,
                        const std::string* name) {
  if (!j.is_object()) {
    scope.error(where, "expected a node object, found " + loader::describe(j));
    return nullptr;
  }
  // Each level is a call deeper; a hostile file must not reach the end of the stack.
  if (depth_ >= kMaxNodeDepth) {
    scope.error(where, "nodes nested deeper than " + std::to_string(kMaxNodeDepth) +
                           " levels (counting the nodes of placed prefabs)");
    return nullptr;
  }
  // The count must come back down on each way out from here, or later siblings would be taken for
  // deeper nodes.
  ++depth_;
  Node* node = j.contains("prefab") ? buildInstance(scope, j, parent, where, name)
                                    : buildPlain(scope, j, parent, where, name);
  --depth_;
  return node;
}

Node* NodeLoader::buildPlain(LoadScope& scope, const Json& j, Node* parent,
                             const std::string& where, const std::string* name) {
  reportUnknownKeys(
      scope, j, where,
      {"name", "tag", "active", "position", "rotation", "scale", "components", "children"}, "node");
  auto own = j.find("name");
  // The object's own name is required even when `name` replaces it. The test precedes
  // createNode(), so a refused node leaves nothing in the scene and its children are not read.
  if (own == j.end() || !own->is_string() || !usableName(own->get<std::string>())) {
    scope.error(where + "/name", "a node needs a \"name\": text, not empty, without '/'");
    return nullptr;
  }
  Node& node = context_.scene.createNode(name ? *name : own->get<std::string>(), parent);
  applyNodeValues(scope, j, node, where);
  if (auto it = j.find("components"); it != j.end())
    addComponents(scope, *it, node, where + "/components");
  if (auto it = j.find("children"); it != j.end())
    addChildren(scope, *it, node, where + "/children");
  return &node;
}

void NodeLoader::applyNodeValues(LoadScope& scope, const Json& j, Node& node,
                                 const std::string& where) {
  const FieldPlace place(where, node);
  readKey<std::string>(scope, j, "tag", place, [&](auto& v) { node.setTag(v); });
  readKey<bool>(scope, j, "active", place, [&](bool v) { node.setActive(v); });
  readKey<Vec3>(scope, j, "position", place, [&](Vec3 v) { node.setLocalPosition(v); });
  readKey<Quat>(scope, j, "rotation", place, [&](Quat v) { node.setLocalRotation(v); });
  readKey<Vec3>(scope, j, "scale", place, [&](Vec3 v) { node.setLocalScale(v); });
}

void NodeLoader::addComponents(LoadScope& scope, const Json& list, Node& node,
                               const std::string& where) {
  if (!list.is_array()) {
    scope.error(where, "expected a list of components, found " + loader::describe(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) addComponent(scope, list[i], node, where + step(i));
}

void NodeLoader::addComponent(LoadScope& scope, const Json& j, Node& node,
                              const std::string& where) {
  // For a non-object, j.end() only gives `typeKey` a value; the is_object() test below comes
  // first, so it is not dereferenced.
  auto typeKey = j.is_object() ? j.find("type") : j.end();
  if (!j.is_object() || typeKey == j.end() || !typeKey->is_string()) {
    scope.error(where, "a component is an object with a \"type\"");
    return;
  }
  const std::string typeName = typeKey->get<std::string>();
  const ComponentType* type = context_.engine.registry().find(typeName);
  if (!type) {
    scope.error(where + "/type", "unknown component type \"" + typeName + "\"");
    return;
  }
  Component& component = type->create(node);
  // A run of components from one file shares one entry; files A, A, B, A give three. made_ keeps
  // pointers to these strings, so files_ must not move its elements as it grows.
  if (files_.empty() || files_.back() != scope.file()) files_.push_back(scope.file());
  made_.push_back({&component, type, &files_.back(), where});
  readComponent(scope, j, component, *type, where, /*inList=*/true);
}

void NodeLoader::readComponent(LoadScope& scope, const Json& j, Component& component,
                               const ComponentType& type, const std::string& where, bool inList) {
  const FieldPlace place(where, component.node(), type.name.c_str());
  if (!j.is_object()) {
    scope.error(where, place.label() + ": expected an object of field values, found " +
                           loader::describe(j));
    return;
  }
  readKey<bool>(scope, j, "enabled", place, [&](bool on) { component.setEnabled(on); });
  FieldReader reader(scope, loader::refOf(j), place);
  type.read(component, reader);
  // "enabled" and "type" are not read through `reader`, so they are named here. Outside a
  // component list the type is already known, and a "type" key is reported as unknown.
  if (inList)
    reader.reportUnknown({"type", "enabled"});
  else
    reader.reportUnknown({"enabled"});
}

void NodeLoader::addChildren(LoadScope& scope, const Json& list, Node& node,
                             const std::string& where) {
  if (!list.is_array()) {
    scope.error(where, "expected a list of nodes, found " + loader::describe(list));
    return;
  }
  // The result is not needed: a child that fails has been reported, and its siblings are still
  // built.
  for (size_t i = 0; i < list.size(); ++i) build(scope, list[i], &node, where + step(i));
}

void NodeLoader::checkRequired() {
  std::vector<Component::LoadProblem> problems;
  // A scope here only gathers errors: one serves a run of components from the same file.
  std::optional<LoadScope> scope;
  for (const Made& m : made_) {
    if (!scope || scope->file() != *m.file) scope.emplace(context_, *m.file, false);
    const Node& node = m.component->node();
    const char* type = m.type->name.c_str();
    FieldReader check = FieldReader::checker(*scope, FieldPlace(m.where, node, type));
    m.type->read(*m.component, check);
    if (const std::string problem = m.component->loadProblem(); !problem.empty())
      scope->error(m.where, node.path() + ": " + problem);
    // The vector is shared by the whole loop; without this, one component's problems could be
    // reported again under the next.
    problems.clear();
    m.component->checkLoaded(context_.engine.registry(), problems);
    for (const auto& p : problems)
      scope->error(m.where + "/" + p.field,
                   FieldPlace(m.where, node, type).label() + "." + p.field + ": " + p.reason);
  }
}

}  // namespace furrow
