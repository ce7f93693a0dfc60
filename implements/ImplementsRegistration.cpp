#include "implements/ImplementsRegistration.h"

#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegistryImpl.h"

namespace furrow {

void registerImplementsComponents(ComponentRegistry& registry) {
  registry.add<Shovel>();
  registry.add<LoaderBack>();
}

}  // namespace furrow
