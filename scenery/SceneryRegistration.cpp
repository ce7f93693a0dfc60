/*
 * Adds the scenery component types to the registry passed in; a new scenery component needs its
 * include and its add line here before scene files can name it.
 */
#include "scenery/SceneryRegistration.h"

#include "platform/scene/RegistryImpl.h"
#include "scenery/FreeflightCamera.h"
#include "scenery/Muehlenrad.h"
#include "scenery/SchornsteinRauch.h"
#include "scenery/TrafficLightsEU.h"
#include "scenery/Windrad.h"

namespace furrow {

void registerSceneryComponents(ComponentRegistry& registry) {
  registry.add<TrafficLightsEU>();
  registry.add<Windrad>();
  registry.add<Muehlenrad>();
  registry.add<SchornsteinRauch>();
  registry.add<FreeflightCamera>();
}

}  // namespace furrow
