#include "levels/LevelsRegistration.h"

#include "levels/AxisMover.h"
#include "levels/CountDown.h"
#include "levels/Hint.h"
#include "levels/LevelHud.h"
#include "levels/LevelSelectEntry.h"
#include "levels/PanelEvent.h"
#include "levels/QualityButtons.h"
#include "levels/StarRow.h"
#include "levels/bahce.h"
#include "levels/gorevler.h"
#include "levels/win.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace furrow {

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
  registry.add<Hint>();
  registry.add<QualityButtons>();
}

}  // namespace furrow
