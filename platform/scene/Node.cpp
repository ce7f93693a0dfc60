#include "platform/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"

namespace furrow {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() = default;

void Node::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  scene_->nodeActiveChanged(*this);
  for (Node* c : children_) c->refreshActive(now);
}

Node* Node::findChild(std::string_view name) const {
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Node* Node::findPath(std::string_view path) const {
  const Node* n = this;
  while (!path.empty() && n) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") n = n->findChild(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(n);
}

std::string Node::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setParent(Node* parent) {
  if (parent == parent_) return;
  for (Node* p = parent; p; p = p->parent_) assert(p != this && "a node cannot be its own parent");
  if (parent_)
    std::erase(parent_->children_, this);
  else
    scene_->detachRoot(*this);
  // The version counts on from the old chain's, whatever the new parents have counted.
  const uint64_t version = transformVersion();
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    scene_->attachRoot(*this);
  ownVersion_ += version - transformVersion();
  markMoved();
  scene_->nodeReparented();
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {

// Bit for bit: a write of the value a node already holds is no move (its version, and what
// physics sees, stay), and -0 against 0 still counts as a change.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Node::setLocalPosition(Vec3 p) {
  if (sameBits(p, localPosition_)) return;
  localPosition_ = p;
  markMoved();
}

void Node::setLocalRotation(Quat q) {
  q = glm::normalize(q);
  if (sameBits(q, localRotation_)) return;
  localRotation_ = q;
  markMoved();
}

void Node::setLocalScale(Vec3 s) {
  if (sameBits(s, localScale_)) return;
  localScale_ = s;
  markMoved();
}

uint64_t Node::transformVersion() const {
  uint64_t v = 0;
  for (const Node* n = this; n; n = n->parent_) v += n->ownVersion_;
  return v;
}

void Node::markMoved() {
  ++ownVersion_;
  parentStamp_ = kStale;
}

namespace {

// The next world stamp: counts on, never kStale.
uint32_t nextStamp(uint32_t stamp) {
  return stamp + 1 == ~0u ? 0 : stamp + 1;
}

}  // namespace

// A plain walk up finds the highest node whose world values are not current (most reads find
// none). A moved node's parentStamp_ is kStale, which no world stamp equals, so one test covers a
// move and a parent's update. Everything from that node down to this one is then worked out
// anew: each one's parent has just changed its stamp.
void Node::updateWorld() const {
  const Node* highest = nullptr;
  const Node* n = this;
  for (; n->parent_; n = n->parent_)
    if (n->parentStamp_ != n->parent_->worldStamp_) highest = n;
  if (n->parentStamp_ == kStale) highest = n;
  if (highest) refreshDownFrom(highest);
}

void Node::refreshDownFrom(const Node* highest) const {
  if (this != highest) parent_->refreshDownFrom(highest);
  // translate * rotate * scale, column by column: glm's numbers without its matrix products or
  // the terms that multiply the bottom row's zeros (which is not kept).
  const glm::mat3 turn = glm::mat3_cast(localRotation_);
  const Vec3 l0 = turn[0] * localScale_.x, l1 = turn[1] * localScale_.y,
             l2 = turn[2] * localScale_.z;
  if (parent_) {
    const glm::mat4x3& p = parent_->world_;
    const glm::mat4x3 world(
        p[0] * l0.x + p[1] * l0.y + p[2] * l0.z, p[0] * l1.x + p[1] * l1.y + p[2] * l1.z,
        p[0] * l2.x + p[1] * l2.y + p[2] * l2.z,
        p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3]);
    world_ = world;
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    parentStamp_ = parent_->worldStamp_;
  } else {
    world_ = glm::mat4x3(l0, l1, l2, localPosition_);
    worldRotation_ = localRotation_;
    parentStamp_ = 0;
  }
  worldStamp_ = nextStamp(worldStamp_);
}

Vec3 Node::position() const {
  updateWorld();
  return world_[3];
}

Quat Node::rotation() const {
  updateWorld();
  return worldRotation_;
}

Vec3 Node::lossyScale() const {
  updateWorld();
  // The product from the root down, as a world update would make it.
  if (scaleStamp_ != worldStamp_) {
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    scaleStamp_ = worldStamp_;
  }
  return worldScale_;
}

Mat4 Node::localToWorld() const {
  updateWorld();
  return Mat4(world_);
}

void Node::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Node::setRotation(Quat q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Node::transformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}

const glm::mat4x3& Node::inverseWorld() const {
  updateWorld();
  if (inverseStamp_ != worldStamp_) {
    worldInverse_ = glm::mat4x3(glm::inverse(localToWorld()));
    inverseStamp_ = worldStamp_;
  }
  return worldInverse_;
}

Mat4 Node::worldToLocal() const {
  return Mat4(inverseWorld());
}

Vec3 Node::inverseTransformPoint(Vec3 world) const {
  // glm's sums for the 4 x 4 inverse times (world, 1), in its order, without the bottom row.
  const glm::mat4x3& m = inverseWorld();
  return (m[0] * world.x + m[1] * world.y) + (m[2] * world.z + m[3]);
}

void Node::lookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // Looking at its own position has no direction: keep the current rotation.
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, up));
}

void Node::attachComponent(std::unique_ptr<Component> c, uint32_t mask, const char* typeName) {
  c->node_ = this;
  c->stepMask_ = mask;
  c->typeName_ = typeName;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->registerComponent(ref);
}

}  // namespace furrow
