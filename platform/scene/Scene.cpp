#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "platform/loop/Engine.h"
#include "platform/scene/RefClearer.h"
#include "platform/scene/Registry.h"

namespace furrow {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Sequences first (they may point into components), then the nodes and their components,
  // and the systems (physics) last, since components hand their bodies back to them.
  sequences_.stopEverything();
  nodeStore_.clear();
  systems_.clear();
}

Time& Scene::time() const {
  return engine_->time();
}
Input& Scene::input() const {
  return engine_->input();
}
Log& Scene::log() const {
  return engine_->log();
}

Node& Scene::createNode(std::string name, Node* parent) {
  void* slot = nodePool_.allocate();
  nodeStore_.emplace_back(new (slot) Node(*this, std::move(name)), NodePool::Deleter{&nodePool_});
  Node& n = *nodeStore_.back();
  if (parent) {
    n.parent_ = parent;
    parent->children_.push_back(&n);
    n.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&n);
  }
  return n;
}

Node* Scene::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Node* r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r;
    if (Node* n = r->findPath(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

Node* Scene::findByTag(std::string_view tag) const {
  for (const auto& n : nodeStore_)
    if (!n->destroyed_ && n->activeInHierarchy() && n->tag() == tag) return n.get();
  return nullptr;
}

void Scene::allNodes(std::vector<Node*>& out) const {
  // Depth first, parents before children, so a dump reads like the scene file.
  std::vector<Node*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    out.push_back(n);
    for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Scene::destroy(Node& node) {
  if (node.destroyed_) return;
  node.destroyed_ = true;
  destroyNodes_.push_back(&node);
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  destroyComponents_.push_back(&component);
}

void Scene::registerComponent(Component& c) {
  c.startOrder_ = nextStartOrder_++;
  c.awaitingStart_ = true;
  pendingStart_.push_back(&c);
  if (loading_) {
    loadedAwaitingAwake_.push_back(&c);
    return;
  }
  c.awake();
  join(c);
}

void Scene::finishLoading() {
  loading_ = false;
  // Awake may add components of its own; those are joined at once.
  for (size_t i = 0; i < loadedAwaitingAwake_.size(); ++i) loadedAwaitingAwake_[i]->awake();
  for (Component* c : loadedAwaitingAwake_) join(*c);
  loadedAwaitingAwake_.clear();
}

void Scene::join(Component& c) {
  const uint32_t kinds[kStepLists] = {kStepPhysics, kStepFrame, kStepLate};
  for (int k = 0; k < kStepLists; ++k) {
    if (!(c.stepMask() & kinds[k])) continue;
    StepList& list = stepLists_[k];
    c.stepSlots_[k] = static_cast<uint32_t>(list.components.size());
    list.components.push_back(&c);
    list.runs.push_back(0);
  }
  refreshLive(c);
}

// Called whenever started_ or live_ changes, so a pass sees the state at the component's turn.
void Scene::refreshRuns(Component& c) {
  const uint8_t runs = c.started_ && c.live_;
  for (int k = 0; k < kStepLists; ++k)
    if (c.stepSlots_[k] != Component::kNoSlot) stepLists_[k].runs[c.stepSlots_[k]] = runs;
}

void Scene::refreshLive(Component& c) {
  bool live = c.isActiveAndEnabled();
  if (live == c.live_) return;
  c.live_ = live;
  refreshRuns(c);
  if (live && !c.started_) queueStart(c);
  if (live)
    c.onEnable();
  else
    c.onDisable();
}

void Scene::componentStateChanged(Component& c) {
  if (loading_) return;
  refreshLive(c);
}

void Scene::nodeActiveChanged(Node& n) {
  ++hierarchyChanges_;
  for (auto& c : n.components_) {
    if (!n.activeInHierarchy()) sequences_.stopAll(*c);
    if (!loading_) refreshLive(*c);
  }
}

void Scene::detachRoot(Node& n) {
  std::erase(roots_, &n);
}

void Scene::attachRoot(Node& n) {
  roots_.push_back(&n);
}

void Scene::queueStart(Component& c) {
  if (c.awaitingStart_ || c.destroyed_) return;
  c.awaitingStart_ = true;
  auto at = std::upper_bound(
      pendingStart_.begin(), pendingStart_.end(), &c,
      [](const Component* a, const Component* b) { return a->startOrder_ < b->startOrder_; });
  pendingStart_.insert(at, &c);
}

void Scene::runStartSteps() {
  if (pendingStart_.empty()) return;
  // Start steps may add components; those are started in the same pass if they are live. One
  // that goes live earlier in the queue shifts it: hence the started test.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->destroyed_ || !c->live_ || c->started_) continue;
    c->started_ = true;
    refreshRuns(*c);
    c->start();
  }
  std::erase_if(pendingStart_, [](Component* c) {
    const bool leaves = c->started_ || c->destroyed_ || !c->live_;
    if (leaves) c->awaitingStart_ = false;
    return leaves;
  });
}

void Scene::runList(StepList& list, StepFn fn, const char* kind) {
  if (FrameProfile* profile = engine_->profile()) return runListProfiled(list, fn, kind, *profile);
  // Components added during the pass are appended and run if already started (they are not).
  // Entries leave only with destructions, at the end of the frame.
  for (size_t i = 0; i < list.components.size(); ++i)
    if (list.runs[i]) (list.components[i]->*fn)();
}

void Scene::runListProfiled(StepList& list, StepFn fn, const char* kind, FrameProfile& profile) {
  for (size_t i = 0; i < list.components.size(); ++i) {
    if (!list.runs[i]) continue;
    Component* c = list.components[i];
    const auto start = FrameProfile::Clock::now();
    (c->*fn)();
    profile.add(profile.slot(c->typeName(), kind), FrameProfile::Clock::now() - start);
  }
}

void Scene::runPhysicsSteps() {
  runList(stepLists_[kPhysicsList], &Component::physicsStep, "fixed");
}
void Scene::runFrameSteps() {
  runList(stepLists_[kFrameList], &Component::frameStep, "frame");
}
void Scene::runLateSteps() {
  runList(stepLists_[kLateList], &Component::lateStep, "late");
}

void Scene::runFixedSystems(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(dt);
}

void Scene::removeFromLists(Component* c) {
  for (int k = 0; k < kStepLists; ++k) {
    const uint32_t slot = c->stepSlots_[k];
    if (slot == Component::kNoSlot) continue;
    StepList& list = stepLists_[k];
    list.components.erase(list.components.begin() + slot);
    list.runs.erase(list.runs.begin() + slot);
    for (size_t i = slot; i < list.components.size(); ++i)
      list.components[i]->stepSlots_[k] = static_cast<uint32_t>(i);
    c->stepSlots_[k] = Component::kNoSlot;
  }
  std::erase(pendingStart_, c);
}

void Scene::collectDestruction(Node& n) {
  // The whole subtree is marked, and taken out of the component queue, before anyone is told:
  // an onDisable may destroy a component of this subtree or of a node going in the same pass,
  // and a queued pointer must never outlive the node that frees its component.
  std::vector<Component*> going;
  auto gather = [&](auto& self, Node& x) -> void {
    for (Node* child : x.children_) self(self, *child);
    for (auto& c : x.components_) going.push_back(c.get());
  };
  gather(gather, n);
  for (Component* c : going) {
    c->destroyed_ = true;
    std::erase(destroyComponents_, c);
  }
  for (Component* c : going) {
    refreshLive(*c);
    sequences_.stopAll(*c);
    removeFromLists(c);
  }
}

void Scene::destroyNodeNow(Node* n) {
  ++hierarchyChanges_;
  collectDestruction(*n);
  if (n->parent_)
    std::erase(n->parent_->children_, n);
  else
    detachRoot(*n);
  // Children are owned by the store too: gather the subtree, then free it.
  std::vector<Node*> subtree;
  std::vector<Node*> stack{n};
  while (!stack.empty()) {
    Node* x = stack.back();
    stack.pop_back();
    subtree.push_back(x);
    for (Node* c : x->children_) stack.push_back(c);
  }
  std::erase_if(nodeStore_, [&](const NodePool::Owned& p) {
    return std::find(subtree.begin(), subtree.end(), p.get()) != subtree.end();
  });
}

void Scene::applyDestructions() {
  // Destroying may queue more (onDisable of a going component); loop until nothing is left.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    std::vector<Component*> comps;
    comps.swap(destroyComponents_);
    std::vector<Node*> nodes;
    nodes.swap(destroyNodes_);
    // A node inside another destroyed subtree goes with it.
    std::erase_if(nodes, [&](Node* n) {
      for (Node* p = n->parent_; p; p = p->parent_)
        if (std::find(nodes.begin(), nodes.end(), p) != nodes.end()) return true;
      return false;
    });
    for (Component* c : comps) {
      refreshLive(*c);
      sequences_.stopAll(*c);
      removeFromLists(c);
    }
    for (Node* n : nodes) collectDestruction(*n);
    forgetReferencesTo(nodes, comps);
    for (Component* c : comps) {
      Node& n = c->node();
      if (n.destroyed_) continue;  // freed with its node below
      std::erase_if(n.components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (Node* n : nodes) destroyNodeNow(n);
  }
}

void Scene::forgetReferencesTo(const std::vector<Node*>& nodes,
                               const std::vector<Component*>& comps) {
  std::vector<const Node*> goneNodes;
  std::vector<const Component*> goneComps(comps.begin(), comps.end());
  for (Node* n : nodes) {
    std::vector<Node*> stack{n};
    while (!stack.empty()) {
      Node* x = stack.back();
      stack.pop_back();
      goneNodes.push_back(x);
      for (auto& c : x->components_) goneComps.push_back(c.get());
      for (Node* child : x->children_) stack.push_back(child);
    }
  }
  std::sort(goneNodes.begin(), goneNodes.end());
  std::sort(goneComps.begin(), goneComps.end());
  RefClearer clearer(goneNodes, goneComps);
  const ComponentRegistry& registry = engine_->registry();
  for (const auto& node : nodeStore_) {
    if (std::binary_search(goneNodes.begin(), goneNodes.end(), node.get())) continue;
    for (auto& c : node->components_) {
      if (std::binary_search(goneComps.begin(), goneComps.end(), c.get())) continue;
      if (const ComponentType* type = registry.typeOf(*c)) type->clearRefs(*c, clearer);
    }
  }
}

}  // namespace furrow
