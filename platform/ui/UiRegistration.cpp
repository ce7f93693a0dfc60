#include "platform/ui/UiRegistration.h"

// Sprites are included whole: the scene reader made by add<T>() loads them by name.
#include "platform/render/Sprite.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace furrow {

void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Canvas>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
}

}  // namespace furrow
