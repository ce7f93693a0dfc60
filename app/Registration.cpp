/*
 * Fills one registry by handing it to each module's registration function in turn, then adds the
 * app's own Spinner directly.
 */
#include "app/Registration.h"

#include "app/Spinner.h"
#include "controls/ControlsRegistration.h"
#include "implements/ImplementsRegistration.h"
#include "levels/LevelsRegistration.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderRegistration.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/UiRegistration.h"
#include "scenery/SceneryRegistration.h"
#include "services/ServicesRegistration.h"
#include "switching/SwitchingRegistration.h"
#include "tractor/TractorRegistration.h"
#include "view/ViewRegistration.h"

namespace furrow {

// Runner takes the registry as const, so call this before a run: checkScript() looks script calls
// up there and stops on a type it cannot find.
void registerAllComponents(ComponentRegistry& registry) {
  registerAudioComponents(registry);
  registerRenderComponents(registry);
  registerUiComponents(registry);
  registerPhysicsComponents(registry);
  registerSceneryComponents(registry);
  registerViewComponents(registry);
  registerImplementsComponents(registry);
  registerTractorComponents(registry);
  registerSwitchingComponents(registry);
  registerLevelsComponents(registry);
  registerServicesComponents(registry);
  registerControlsComponents(registry);
  // Spinner is passed as a template argument, so its header is included above; the other types
  // stay behind their modules' functions.
  registry.add<Spinner>();  // the sandbox's demo piece
}

}  // namespace furrow
