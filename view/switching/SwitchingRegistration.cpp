/*
 * Adds one component type, ChangeofTractor, to the registry that the caller passes in.
 */
#include "view/switching/SwitchingRegistration.h"

#include "platform/scene/RegistryImpl.h"
#include "view/switching/ChangeofTractor.h"

namespace furrow {

void registerSwitchingComponents(ComponentRegistry& registry) {
  registry.add<ChangeofTractor>();
}

}  // namespace furrow
