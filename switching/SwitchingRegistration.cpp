/*
 * Adds the tractor hand-over component to the registry the caller passes in.
 */
#include "switching/SwitchingRegistration.h"

#include "platform/scene/RegistryImpl.h"
#include "switching/ChangeofTractor.h"

namespace furrow {

void registerSwitchingComponents(ComponentRegistry& registry) {
  registry.add<ChangeofTractor>();
}

}  // namespace furrow
