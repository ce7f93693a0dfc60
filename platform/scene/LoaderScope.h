#pragma once
// The bookkeeping of one load (LoadContext) and of one file applied within it (LoadScope).
// A scope is a scene file, or one instance of a prefab file: paths written in it are relative
// to its root (the scene root, or the prefab instance's root node), and its references are
// bound in its own second pass, once all of its nodes exist. Included only by the loader.

#include <string>
#include <utility>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/FieldReader.h"

namespace furrow {

struct LoadContext {
  LoadContext(Engine& e, Scene& s, std::vector<LoadError>& errs)
      : engine(e), scene(s), errors(errs), lookup{&s} {}

  Engine& engine;
  Scene& scene;  // receives the nodes
  std::vector<LoadError>& errors;
  // Scenes whose roots scene-relative paths search, in order (a trial build also looks into the
  // scene it will later be built into).
  std::vector<const Scene*> lookup;

  // References that could not be read or bound: already reported, so the check for unset
  // required references leaves them alone.
  void markFailed(const void* slot, size_t size);
  bool failedAt(const void* slot) const;

 private:
  std::vector<std::pair<const char*, const char*>> failed_;
};

class LoadScope {
 public:
  LoadScope(LoadContext& context, std::string file, bool prefab)
      : context_(&context), file_(std::move(file)), prefab_(prefab) {}

  LoadContext& context() { return *context_; }
  const std::string& file() const { return file_; }
  // The prefab instance's root, once it is made.
  void setRoot(Node* root) { root_ = root; }

  void error(const std::string& where, std::string reason);
  // Remembers a reference to bind in resolve().
  void defer(std::string path, void* slot, BindReference bind, const FieldPlace& place);
  // Pass two: binds every deferred reference, in the order they were read, so a later value
  // (an override) wins over an earlier one.
  void resolve();
  // The node at a path relative to this scope's root, or null; of two nodes with one path the
  // first, depth first, as in Scene::findPath.
  Node* find(const std::string& path);

 private:
  struct Deferred {
    std::string path;
    void* slot;
    BindReference bind;
    std::string where, label;  // of the reference, for a message if it cannot be bound
  };

  LoadContext* context_;
  std::string file_;
  bool prefab_;
  Node* root_ = nullptr;
  std::vector<Deferred> deferred_;
};

}  // namespace furrow
