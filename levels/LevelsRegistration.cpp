/*
 * Adds the component types of the levels directory to the registry it is given, one call a type.
 * The call passes no name and no field list, only the type, so those have to come from the class
 * itself, as with kTypeName and the fields template. Several component headers only
 * forward-declare the types their fields point to; the platform, scenery and tractor headers
 * included here complete them where the templates are instantiated.
 */
#include "levels/LevelsRegistration.h"

#include "levels/AxisMover.h"
#include "levels/CareerProgress.h"
#include "levels/Checkpoint.h"
#include "levels/ControlText.h"
#include "levels/CountDown.h"
#include "levels/DeliveryZone.h"
#include "levels/DigSite.h"
#include "levels/ForkCarry.h"
#include "levels/GardenCounter.h"
#include "levels/GoalGuide.h"
#include "levels/Hint.h"
#include "levels/HitchSound.h"
#include "levels/JobBoard.h"
#include "levels/KeySound.h"
#include "levels/LevelHud.h"
#include "levels/LevelSelectEntry.h"
#include "levels/MusicVolume.h"
#include "levels/PanelEvent.h"
#include "levels/PoseGate.h"
#include "levels/QualityButtons.h"
#include "levels/RedLightRule.h"
#include "levels/ReplayBadge.h"
#include "levels/StarRow.h"
#include "levels/StarThresholds.h"
#include "levels/TippingLoad.h"
#include "levels/TrailerBay.h"
#include "levels/TutorialSteps.h"
#include "levels/bahce.h"
#include "levels/gorevler.h"
#include "levels/win.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "scenery/TrafficLightsEU.h"
#include "tractor/Tractor_01.h"

namespace furrow {

// A new component needs both its include above and a line here. AudioSource, Text, Tractor_01 and
// the other types included for their definitions are not added by this function.
void registerLevelsComponents(ComponentRegistry& registry) {
  registry.add<win>();
  registry.add<gorevler>();
  registry.add<bahce>();
  registry.add<CountDown>();
  registry.add<LevelSelectEntry>();
  registry.add<PanelEvent>();
  registry.add<AxisMover>();
  registry.add<StarRow>();
  registry.add<LevelHud>();
  registry.add<ControlText>();
  registry.add<ReplayBadge>();
  registry.add<Hint>();
  registry.add<QualityButtons>();
  registry.add<DeliveryZone>();
  registry.add<TrailerBay>();
  registry.add<TippingLoad>();
  registry.add<RedLightRule>();
  registry.add<TutorialSteps>();
  registry.add<StarThresholds>();
  registry.add<GoalGuide>();
  registry.add<Checkpoint>();
  registry.add<ForkCarry>();
  registry.add<PoseGate>();
  registry.add<GardenCounter>();
  registry.add<CareerProgress>();
  registry.add<MusicVolume>();
  registry.add<KeySound>();
  registry.add<HitchSound>();
  registry.add<DigSite>();
  // FarmJob, the element type of this board's list, gets no line of its own: it is a plain struct,
  // not a Component, and carries its own fields template.
  registry.add<JobBoard>();
}

}  // namespace furrow
