#pragma once
// Node: one object of the scene. It has a name, a tag, an active flag, a place in the hierarchy,
// a local transform (position, rotation, scale relative to its parent) and the components that
// live on it. World values are derived from the parents and cached until something above or
// at the node moves.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace furrow {

class Scene;

class alignas(64) Node {
 public:
  Node(Scene& scene, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  // The node's own flag; it takes part only while it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Scene& scene() const { return *scene_; }
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  // Direct child by name, or null.
  Node* findChild(std::string_view name) const;
  // Descendant by a path of names joined with '/', relative to this node.
  Node* findPath(std::string_view path) const;
  // Path of names from the scene root, e.g. "Tractor A/Body/Wheel FL".
  std::string path() const;
  // Moves the node under a new parent (null: the scene root), keeping its local transform.
  void setParent(Node* parent);

  // Local transform, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(Vec3 s);

  // World transform.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 transformPoint(Vec3 local) const;         // local point to world
  Vec3 inverseTransformPoint(Vec3 world) const;  // world point to local
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  // Turns the node so that its forward points at `target`, with `up` as the up hint.
  void lookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));
  // Local-to-world matrix, and its inverse (worked out when first asked after a move).
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  // Counts every change of this node's world transform; physics uses it to see game moves.
  // It is the sum of the moves of the node and of its parents, so a move costs nothing below.
  uint64_t transformVersion() const;
  // The node's own share of it: the difference of two nodes' versions along a chain is the sum
  // of these between them.
  uint64_t ownMoves() const { return ownVersion_; }

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInParent() const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void attachComponent(std::unique_ptr<Component> c, uint32_t mask, const char* typeName);
  void refreshActive(bool parentActive);
  static constexpr uint32_t kStale = ~0u;
  void markMoved();
  void updateWorld() const;
  void refreshDownFrom(const Node* highest) const;
  const glm::mat4x3& inverseWorld() const;

  // What a frame touches of a node lies in two cache lines: the first holds the parent, the local
  // transform, its version and the two world stamps (all a read's check up the chain looks at),
  // the second the world matrix and rotation (all a world update writes besides the stamps). The
  // names, the lists, the components, the world scale and the inverse follow; 64 tractors' nodes
  // do not fit the cache, so every line a frame touches is a miss.
  Node* parent_ = nullptr;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  uint64_t ownVersion_ =
      0;  // this node's own moves (plus a shift that keeps reparenting monotonic)
  // A move does not visit what lies below: a node's world values hold while its own transform
  // is unchanged and its parent's world stamp is the one they were worked out from. (Marking the
  // subtree of a moved body touched some fifty nodes per machine and step that had left the
  // cache since the last frame, only to touch them again when read.) A move of the node itself
  // sets parentStamp_ to kStale, which no world stamp ever is.
  mutable uint32_t worldStamp_ = 0;        // counts this node's world updates (never kStale)
  mutable uint32_t parentStamp_ = kStale;  // the parent's worldStamp_ world_ was made from
  mutable glm::mat4x3 world_{1.0f};        // local to world; its last column is the position
  mutable Quat worldRotation_{1, 0, 0, 0};
  std::vector<Node*> children_;  // owned by the scene's node store
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  // Asked for rarely (shapes, drawing): worked out when asked after a world update.
  mutable uint32_t scaleStamp_ = kStale;  // the worldStamp_ worldScale_ was made at
  mutable Vec3 worldScale_{1, 1, 1};
  // World to local, kept while the node does not move: the children of a node that stands still
  // (a machine's root, a trailer's frame between its wheels) are written by world position every
  // step, and a 4 x 4 inverse costs as much as a few world updates.
  // Its bottom row is 0 0 0 1, as the world matrix's: the rest and the stamp fill one cache line.
  alignas(64) mutable glm::mat4x3 worldInverse_{1.0f};
  mutable uint32_t inverseStamp_ = kStale;  // the worldStamp_ worldInverse_ was made at
};

template <class T, class... Args>
T& Node::addComponent(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  attachComponent(std::move(owned), stepsOf<T>(), typeNameOf<T>());
  return ref;
}

template <class T>
T* Node::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Node::getComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* t = n->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
void Node::getComponentsInChildren(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Node* child : children_) child->getComponentsInChildren(out);
}

}  // namespace furrow
