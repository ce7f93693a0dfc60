/*
 * Enters the view's component types in the registry the caller passes in; it creates no components
 * and keeps no state.
 */
#include "view/ViewRegistration.h"

#include "platform/render/Material.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "view/CameraTractor.h"
#include "view/ControlPanel.h"
#include "view/DialScale.h"
#include "view/HelpPages.h"
#include "view/Mat_Tractor.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

namespace furrow {

void registerViewComponents(ComponentRegistry& registry) {
  // Each type is named explicitly, so a new component needs its own line and include here.
  registry.add<SpeedTractor>();
  registry.add<SpeedTractorB>();
  registry.add<ControlPanel>();
  registry.add<DialScale>();
  registry.add<HelpPages>();
  registry.add<Mat_Tractor>();
  registry.add<CameraTractor>();
}

}  // namespace furrow
