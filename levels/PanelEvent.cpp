/*
 * Starts a sequence each time the node is enabled; after the delay it looks up the named component
 * on the target and runs its operation through the registry.
 */
#include "levels/PanelEvent.h"

#include "platform/loop/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace furrow {

void PanelEvent::onEnable() {
  scene().sequences().start(*this, fire());
}

Sequence PanelEvent::fire() {
  if (delay > 0) co_await waitSeconds(delay);
  call();
}

void PanelEvent::call() {
  Node& on = target ? *target : node();
  const std::string where = "PanelEvent '" + node().path() + "': ";
  for (const auto& c : on.components()) {
    if (component != c->typeName()) continue;
    std::string error;
    BoundOp fn = engine().registry().findOp(*c, operation, error);
    if (!fn || !fn(argument, error)) scene().log().write(where + error);
    // Only the first component of that type is called, and returning here skips the not-found
    // message.
    return;
  }
  scene().log().write(where + "no component '" + component + "' on '" + on.path() + "'");
}

}  // namespace furrow
