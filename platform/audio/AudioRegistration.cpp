#include "platform/audio/AudioRegistration.h"

// The clip is included whole: the scene reader made by add<T>() loads clips by name.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>();
}

}  // namespace furrow
