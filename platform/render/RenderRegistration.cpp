#include "platform/render/RenderRegistration.h"

// The asset types (material, sprite) are included whole: the scene reader made here by add<T>()
// loads them by name and needs them complete.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerRenderComponents(ComponentRegistry& registry) {
  registry.add<MeshRenderer>();
  registry.add<Light>();
  registry.add<Camera>();
  registry.add<ParticleEffect>();
}

}  // namespace furrow
