#include "platform/scene/LoaderScope.h"

#include "platform/scene/LoaderJson.h"

namespace furrow {

void LoadContext::markFailed(const void* slot, size_t size) {
  auto* begin = static_cast<const char*>(slot);
  failed_.emplace_back(begin, begin + size);
}

bool LoadContext::failedAt(const void* slot) const {
  auto* p = static_cast<const char*>(slot);
  for (const auto& [begin, end] : failed_)
    if (p >= begin && p < end) return true;
  return false;
}

void LoadScope::error(const std::string& where, std::string reason) {
  context_->errors.push_back({file_, where, std::move(reason)});
}

void LoadScope::defer(std::string path, void* slot, BindReference bind, const FieldPlace& place) {
  deferred_.push_back({std::move(path), slot, bind, place.where(), place.label()});
}

void LoadScope::resolve() {
  for (Deferred& d : deferred_) {
    Node* node = find(d.path);
    std::string why;
    if (!node)
      why = "no node \"" + d.path + "\" in the " + (prefab_ ? "prefab" : "scene") +
            " (paths start at the " + (prefab_ ? "prefab's root" : "scene root") + ")";
    else if (!d.bind(d.slot, *node, why) && why.empty())
      why = "cannot refer to \"" + d.path + "\"";
    if (why.empty()) continue;
    error(d.where, d.label + ": " + why);
    context_->markFailed(d.slot, sizeof(void*));
  }
  deferred_.clear();
}

namespace {

// The first node, depth first from `node`, whose path is `wanted`, given that `node`'s own path
// is wanted's first `known` characters. A path joins the names on the way down from the scope's
// root with "/", except below a node whose path is empty (the prefab's root): there it is the
// name alone. Only subtrees whose path begins `wanted` are entered, so a lookup reads a few names
// instead of spelling out the path of every node in the instance.
Node* firstAt(Node& node, size_t known, std::string_view wanted) {
  if (known == wanted.size()) return &node;
  if (known != 0 && wanted[known] != '/') return nullptr;
  const size_t at = known == 0 ? 0 : known + 1;  // where a child's name starts
  for (Node* child : node.children()) {
    const std::string& name = child->name();
    if (wanted.size() - at < name.size() || wanted.compare(at, name.size(), name) != 0) continue;
    if (Node* n = firstAt(*child, at + name.size(), wanted)) return n;
  }
  return nullptr;
}

}  // namespace

Node* LoadScope::find(const std::string& path) {
  const std::string wanted = loader::normalizePath(path);
  if (prefab_) return root_ ? firstAt(*root_, 0, wanted) : nullptr;
  for (const Scene* scene : context_->lookup)
    for (Node* r : scene->roots()) {
      const std::string& name = r->name();
      if (wanted.compare(0, name.size(), name) != 0) continue;
      if (Node* n = firstAt(*r, name.size(), wanted)) return n;
    }
  return nullptr;
}

}  // namespace furrow
