/*
 * Registers Tractor_01 with the caller's registry, so callers need not include its class.
 */
#include "tractor/TractorRegistration.h"

#include "platform/scene/RegistryImpl.h"
#include "tractor/Tractor_01.h"

namespace furrow {

void registerTractorComponents(ComponentRegistry& registry) {
  registry.add<Tractor_01>();
}

}  // namespace furrow
