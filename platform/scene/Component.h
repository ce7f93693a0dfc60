#pragma once
// Component: the base of everything that lives on a scene node and takes part in the frame loop.
// A component overrides only the steps it has; the scene keeps one list per step kind, filled
// from the overrides when the component is added (see stepsOf), so an empty step costs nothing.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace furrow {

class Node;
class Scene;
class Engine;
class Collider;
class ComponentRegistry;

// What a collision or trigger notification tells about the other side.
struct Contact {
  Node* other = nullptr;              // the node of the other collider
  Collider* otherCollider = nullptr;  // the other collider itself
};

enum StepKind : uint32_t {
  kStepPhysics = 1u << 0,
  kStepFrame = 1u << 1,
  kStepLate = 1u << 2,
  kStepContacts = 1u << 3,
};

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Work done once the scene's settings are applied, before any start step.
  virtual void awake() {}
  // Runs once, before the first frame step, when the component is first on and active.
  virtual void start() {}
  virtual void physicsStep() {}
  virtual void frameStep() {}
  virtual void lateStep() {}
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onCollisionExit(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerExit(const Contact&) {}
  // Called when the component starts or stops taking part (switched on and active, or not).
  virtual void onEnable() {}
  virtual void onDisable() {}
  // What makes the loaded values unusable together (each may be fine alone), or empty; the
  // loader refuses the file with it.
  virtual std::string loadProblem() const { return {}; }

  // A setting that names something which must exist (a component type, an operation) and does
  // not: `field` is the setting's name. The scene loader asks once the file's references are
  // bound, so a broken file fails to load instead of failing when it is played.
  struct LoadProblem {
    std::string field;
    std::string reason;
  };
  virtual void checkLoaded(const ComponentRegistry&, std::vector<LoadProblem>&) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Switched on and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  Node& node() const { return *node_; }
  Scene& scene() const;
  Engine& engine() const;
  uint32_t stepMask() const { return stepMask_; }
  // The registered type name, e.g. "Tractor_01"; empty for types made outside the registry.
  const char* typeName() const { return typeName_; }

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  const char* typeName_ = "";
  uint32_t stepMask_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  bool live_ = false;  // last state reported through onEnable / onDisable
  bool destroyed_ = false;
  bool awaitingStart_ = false;  // in the scene's start queue
  uint64_t startOrder_ = 0;     // order of joining the scene: start steps run in this order
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  // Index in the scene's physics, frame and late step lists (kNoSlot: not in that list).
  uint32_t stepSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};
};

// The steps a component type overrides, found at compile time: &T::frameStep names
// Component::frameStep unless T (or a base between) declares its own.
template <class T>
constexpr uint32_t stepsOf() {
  static_assert(std::is_base_of_v<Component, T>);
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>)
    m |= kStepPhysics;
  if constexpr (!std::is_same_v<decltype(&T::frameStep), void (Component::*)()>) m |= kStepFrame;
  if constexpr (!std::is_same_v<decltype(&T::lateStep), void (Component::*)()>) m |= kStepLate;
  using ContactFn = void (Component::*)(const Contact&);
  if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), ContactFn> ||
                !std::is_same_v<decltype(&T::onCollisionExit), ContactFn> ||
                !std::is_same_v<decltype(&T::onTriggerEnter), ContactFn> ||
                !std::is_same_v<decltype(&T::onTriggerExit), ContactFn>)
    m |= kStepContacts;
  return m;
}

// The name a component type is known by in scene files: T::kTypeName where it declares one.
template <class T>
constexpr const char* typeNameOf() {
  if constexpr (requires { T::kTypeName; })
    return T::kTypeName;
  else
    return "";
}

}  // namespace furrow
