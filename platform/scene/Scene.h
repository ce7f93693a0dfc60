#pragma once
// Scene: the nodes of one loaded scene, their components, and the per-scene machinery the frame
// loop drives: the step lists, pending start steps, timed sequences, scene systems (physics)
// and queued destructions. Loading another scene replaces the whole Scene object.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/loop/Sequence.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodePool.h"
#include "platform/scene/SceneSettings.h"

namespace furrow {

class Engine;
class FrameProfile;
class Time;
class Input;
class Log;

// A per-scene simulation the loop steps at the fixed rate, after the components' physics steps.
// Physics is one; a system is created the first time a component asks for it.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void fixedStep(float dt) = 0;
};

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // The file the scene was read from; empty for a scene built in code.
  const std::string& file() const { return file_; }
  void setFile(std::string file) { file_ = std::move(file); }
  Engine& engine() const { return *engine_; }
  SceneSettings& settings() { return settings_; }
  const SceneSettings& settings() const { return settings_; }
  Time& time() const;
  Input& input() const;
  Log& log() const;

  // Nodes. A null parent puts the node at the root of the scene.
  Node& createNode(std::string name, Node* parent = nullptr);
  const std::vector<Node*>& roots() const { return roots_; }
  Node* findPath(std::string_view path) const;  // "A/B/C" from the root
  Node* findByTag(std::string_view tag) const;  // first active node with the tag
  // Every node, parents before children, in scene order.
  void allNodes(std::vector<Node*>& out) const;

  // Destruction takes effect at the end of the frame; the object keeps working until then.
  void destroy(Node& node);
  void destroy(Component& component);

  SequenceScheduler& sequences() { return sequences_; }

  template <class T>
  T& system();  // the scene's system of type T, made on first use
  const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

  // Frame loop phases (Engine::runFrame calls these in order).
  void runStartSteps();
  void runPhysicsSteps();
  void runFixedSystems(float dt);
  void runFrameSteps();
  void runLateSteps();
  void applyDestructions();

  // While loading, components added wait for awake until every field is applied.
  void beginLoading() { loading_ = true; }
  // Runs awake on everything added while loading, then lets it take part.
  void finishLoading();

  // Counts the changes of which nodes take part and of where nodes hang (a node shown or hidden,
  // put under another parent, destroyed): what is worked out from those alone holds while it
  // stays the same.
  uint64_t hierarchyChanges() const { return hierarchyChanges_; }

  // Internal: bookkeeping called by Node and Component.
  void registerComponent(Component& c);
  void componentStateChanged(Component& c);
  void nodeActiveChanged(Node& n);
  void nodeReparented() { ++hierarchyChanges_; }
  void detachRoot(Node& n);
  void attachRoot(Node& n);

 private:
  using StepFn = void (Component::*)();
  // One step kind's components in joining order, and beside them whether each runs (started
  // and live): a pass reads the flags in a row and touches only the components that run, not
  // the parts of every machine a tractor carries hidden.
  struct StepList {
    std::vector<Component*> components;
    std::vector<uint8_t> runs;  // 1: started and live
  };
  enum StepListIndex { kPhysicsList, kFrameList, kLateList, kStepLists };
  void runList(StepList& list, StepFn fn, const char* kind);
  void runListProfiled(StepList& list, StepFn fn, const char* kind, FrameProfile& profile);
  void refreshRuns(Component& c);
  void addToLists(Component& c);
  void removeFromLists(Component* c);
  void collectDestruction(Node& n);
  void destroyNodeNow(Node* n);
  void forgetReferencesTo(const std::vector<Node*>& nodes, const std::vector<Component*>& comps);
  void refreshLive(Component& c);
  void queueStart(Component& c);
  void join(Component& c);

  Engine* engine_;
  SceneSettings settings_;
  std::string name_;
  int buildIndex_;
  std::string file_;
  NodePool nodePool_;  // the nodes' memory; outlives nodeStore_
  std::vector<NodePool::Owned> nodeStore_;
  std::vector<Node*> roots_;
  StepList stepLists_[kStepLists];
  // Live components not started yet, in joining order; those not live wait outside until they
  // go live, so a hidden machine costs the start phase nothing.
  std::vector<Component*> pendingStart_;
  uint64_t nextStartOrder_ = 0;
  std::vector<Node*> destroyNodes_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  SequenceScheduler sequences_;
  std::vector<Component*> loadedAwaitingAwake_;
  bool loading_ = false;
  uint64_t hierarchyChanges_ = 0;  // see hierarchyChanges()
};

template <class T>
T& Scene::system() {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systemTypes_[i] == std::type_index(typeid(T))) return static_cast<T&>(*systems_[i]);
  systems_.push_back(std::make_unique<T>(*this));
  systemTypes_.emplace_back(typeid(T));
  return static_cast<T&>(*systems_.back());
}

}  // namespace furrow
