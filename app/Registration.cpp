#include "app/Registration.h"

#include "app/Spinner.h"
#include "implements/ImplementsRegistration.h"
#include "levels/LevelsRegistration.h"
#include "platform/media/MediaRegistration.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/scene/RegistryImpl.h"
#include "scenery/SceneryRegistration.h"
#include "services/ServicesRegistration.h"
#include "tractor/TractorRegistration.h"
#include "view/ViewRegistration.h"
#include "view/switching/SwitchingRegistration.h"

namespace furrow {

void registerAllComponents(ComponentRegistry& registry) {
  registerMediaComponents(registry);
  registerPhysicsComponents(registry);
  registerSceneryComponents(registry);
  registerViewComponents(registry);
  registerImplementsComponents(registry);
  registerTractorComponents(registry);
  registerSwitchingComponents(registry);
  registerLevelsComponents(registry);
  registerServicesComponents(registry);
  registry.add<Spinner>();  // the sandbox's demo piece
}

}  // namespace furrow
