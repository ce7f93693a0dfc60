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

Node* LoadScope::find(const std::string& path) {
  if (!indexed_) {
    if (prefab_ && root_) {
      index(*root_, "");
    } else if (!prefab_) {
      for (const Scene* scene : context_->lookup)
        for (Node* r : scene->roots()) index(*r, r->name());
    }
    indexed_ = true;
  }
  auto it = index_.find(loader::normalizePath(path));
  return it == index_.end() ? nullptr : it->second;
}

void LoadScope::index(Node& node, const std::string& path) {
  index_.emplace(path, &node);
  for (Node* child : node.children())
    index(*child, path.empty() ? child->name() : path + "/" + child->name());
}

}  // namespace furrow
