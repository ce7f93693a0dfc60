/*
 * Adds the control component types to the caller's registry in one call, which belongs before
 * loading a scene that names them, as gameFigures registers its components ahead of loadSceneNow.
 */
#include "controls/ControlsRegistration.h"

#include "controls/CameraView.h"
#include "controls/Handed.h"
#include "controls/HydraulicButtons.h"
#include "controls/Recover.h"
#include "controls/ReversingAssist.h"
#include "controls/SettingsPanel.h"
#include "controls/TouchControls.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Text.h"

namespace furrow {

void registerControlsComponents(ComponentRegistry& registry) {
  registry.add<TouchControls>();
  registry.add<HydraulicButtons>();
  registry.add<CameraView>();
  registry.add<SettingsPanel>();
  registry.add<Recover>();
  registry.add<ReversingAssist>();
  registry.add<Handed>();
}

}  // namespace furrow
