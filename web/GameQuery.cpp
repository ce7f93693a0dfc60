/*
 * Answers named questions about the running scene as JSON text. answerQuery() picks a describe
 * function by name; each one looks up its node or component afresh, reads its present state and
 * returns the dumped object, so nothing is kept between calls. The UI query finds its node by
 * path, while the others go through findComponent(), which searches the scene for the first
 * component that passes a test.
 */
#include "web/GameQuery.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "levels/GoalGuide.h"
#include "levels/TutorialSteps.h"
#include "platform/loop/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "tractor/Tractor_01.h"

namespace furrow {

namespace {

// The three numbers become a JSON array, not an object with named axes.
nlohmann::json vec3(Vec3 v) {
  return {v.x, v.y, v.z};
}

// The first component of type T in the scene, in scene order, that `wanted` accepts.
template <class T, class Accept>
T* findComponent(Engine& engine, Accept wanted) {
  std::vector<Node*> nodes;
  engine.scene().allNodes(nodes);
  for (Node* n : nodes)
    if (T* c = n->getComponent<T>(); c && wanted(*c)) return c;
  // Callers turn this null into the text "null".
  return nullptr;
}

}  // namespace

std::string describeUiNode(Engine& engine, std::string_view path) {
  const Node* node = engine.scene().findPath(path);
  const UiElement* element = node ? node->getComponent<UiElement>() : nullptr;
  const Canvas* canvas = element ? element->canvas() : nullptr;
  // The canvas is non-null only if the node and its element were found, so testing it first also
  // makes the node call valid.
  if (!canvas || !node->activeInHierarchy() || !canvas->enabled()) return "null";
  const CanvasFit fit = canvas->fit();
  const Rect r = element->rect();
  // Canvas units grow upward; the page's pixels grow downward.
  const Vec2 topLeft = fit.toScreen({r.min.x, r.max().y});
  const Vec2 bottomRight = fit.toScreen({r.max().x, r.min.y});
  const Vec2 centre = (topLeft + bottomRight) * 0.5f;
  const Button* button = node->getComponent<Button>();
  // Asking the router which button lies at the centre, and comparing it with this node's own,
  // makes "pressable" false when the router finds another button or none there.
  const PointerRouter router(engine.service<RenderWorld>());
  nlohmann::json out = {{"x", topLeft.x},
                        {"y", topLeft.y},
                        {"width", bottomRight.x - topLeft.x},
                        {"height", bottomRight.y - topLeft.y},
                        {"pressable", button && router.buttonAt(centre) == button},
                        {"pressed", button && button->pressed()},
                        {"rotation", element->rotation()}};
  // A node without a Text component gets no "text" key at all, rather than an empty one.
  if (const Text* text = node->getComponent<Text>()) out["text"] = text->text;
  return out.dump();
}

std::string describeTractor(Engine& engine) {
  // Switched-off controllers and hidden tractors are passed over, so the search goes on to a later
  // one that is in use.
  const Tractor_01* tractor = findComponent<Tractor_01>(
      engine, [](const Tractor_01& t) { return t.enabled() && t.node().activeInHierarchy(); });
  if (!tractor) return "null";
  const Node& body = tractor->node();
  const RigidBody* rigid = body.getComponent<RigidBody>();
  return nlohmann::json{{"path", body.path()},
                        {"position", vec3(body.position())},
                        {"forward", vec3(body.forward())},
                        {"up", vec3(body.up())},
                        {"speed", rigid ? glm::length(rigid->velocity()) : 0.0f}}
      .dump();
}

std::string describeGoal(Engine& engine) {
  // Requiring a current goal here lets a later guide answer when an earlier one has none, and
  // makes the dereference below valid.
  const GoalGuide* guide = findComponent<GoalGuide>(
      engine, [](const GoalGuide& g) { return g.enabled() && g.currentGoal() != nullptr; });
  if (!guide) return "null";
  const Node& goal = *guide->currentGoal();
  return nlohmann::json{
      {"path", goal.path()}, {"position", vec3(goal.position())}, {"forward", vec3(goal.forward())}}
      .dump();
}

std::string describeLesson(Engine& engine) {
  const TutorialSteps* lesson =
      findComponent<TutorialSteps>(engine, [](const TutorialSteps&) { return true; });
  if (!lesson) return "null";
  // With three steps, a current() of 3 means all are done: the bound test below then gives an
  // empty "waitFor" instead of indexing past the end.
  const int count = static_cast<int>(lesson->steps.size());
  const int step = lesson->current();
  return nlohmann::json{{"step", step},
                        {"steps", count},
                        {"waitFor", step < count ? lesson->steps[step].waitFor : ""}}
      .dump();
}

// Only "ui" reads `arg`; the other queries ignore it.
std::string answerQuery(Engine& engine, std::string_view name, std::string_view arg) {
  if (name == "ui") return describeUiNode(engine, arg);
  if (name == "tractor") return describeTractor(engine);
  if (name == "goal") return describeGoal(engine);
  if (name == "lesson") return describeLesson(engine);
  return nlohmann::json{{"error", "unknown query: " + std::string(name)}}.dump();
}

}  // namespace furrow
