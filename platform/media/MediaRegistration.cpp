#include "platform/media/MediaRegistration.h"

// The asset types (clip, material, sprite) are included whole: the scene reader made here by
// add<T>() loads them by name and needs them complete.
#include "platform/media/audio/AudioClip.h"
#include "platform/media/audio/AudioSource.h"
#include "platform/media/render/Camera.h"
#include "platform/media/render/Light.h"
#include "platform/media/render/Material.h"
#include "platform/media/render/MeshRenderer.h"
#include "platform/media/render/ParticleEffect.h"
#include "platform/media/render/Sprite.h"
#include "platform/media/ui/Button.h"
#include "platform/media/ui/Canvas.h"
#include "platform/media/ui/Image.h"
#include "platform/media/ui/Text.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerMediaComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>();
  registry.add<MeshRenderer>();
  registry.add<Light>();
  registry.add<Camera>();
  registry.add<ParticleEffect>();
  registry.add<Canvas>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
}

}  // namespace furrow
