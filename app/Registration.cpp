#include "app/Registration.h"

#include "app/Spinner.h"
#include "platform/media/MediaRegistration.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/scene/RegistryImpl.h"
#include "scenery/SceneryRegistration.h"

namespace furrow {

void registerAllComponents(ComponentRegistry& registry) {
  registerMediaComponents(registry);
  registerPhysicsComponents(registry);
  registerSceneryComponents(registry);
  registry.add<Spinner>();  // the sandbox's demo piece
}

}  // namespace furrow
