#include "platform/ui/UiRegistration.h"

// Sprites are included whole: the scene reader made by add<T>() loads them by name.
#include "platform/render/Sprite.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SteeringWheel.h"
#include "platform/ui/Text.h"
#include "platform/ui/TiltSteering.h"
#include "platform/ui/TouchKey.h"

namespace furrow {

void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Canvas>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<TouchKey>();
  registry.add<SteeringWheel>();
  registry.add<TiltSteering>();
}

}  // namespace furrow
