/*
 * Reports where a UI node appears on the page and how it responds there. The node's rectangle is
 * mapped through its canvas's fit to page pixels, and the centre of the result is put to a pointer
 * router to learn whether a touch would reach the node's button.
 */
#include "web/UiQuery.h"

#include <nlohmann/json.hpp>

#include "platform/loop/Engine.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace furrow {

std::string describeUiNode(Engine& engine, std::string_view path) {
  const Node* node = engine.scene().findPath(path);
  const UiElement* element = node ? node->getComponent<UiElement>() : nullptr;
  const Canvas* canvas = element ? element->canvas() : nullptr;
  if (!canvas || !node->activeInHierarchy() || !canvas->enabled()) return "null";
  const CanvasFit fit = canvas->fit();
  const Rect r = element->rect();
  // Canvas units grow upward; the page's pixels grow downward.
  const Vec2 topLeft = fit.toScreen({r.min.x, r.max().y});
  // The y ends are swapped: a rect from (10, 20) to (110, 60) is converted at (10, 60) and (110,
  // 20).
  const Vec2 bottomRight = fit.toScreen({r.max().x, r.min.y});
  const Vec2 centre = (topLeft + bottomRight) * 0.5f;
  // May be null; both button answers below are then false.
  const Button* button = node->getComponent<Button>();
  const PointerRouter router(engine.service<RenderWorld>());
  nlohmann::json out = {{"x", topLeft.x},
                        {"y", topLeft.y},
                        {"width", bottomRight.x - topLeft.x},
                        {"height", bottomRight.y - topLeft.y},
                        {"pressable", button && router.buttonAt(centre) == button},
                        {"pressed", button && button->pressed()},
                        {"rotation", element->rotation()}};
  if (const Text* text = node->getComponent<Text>()) out["text"] = text->text;
  return out.dump();
}

}  // namespace furrow
