#include "services/ServicesRegistration.h"

#include "platform/media/ui/Image.h"
#include "platform/media/ui/Text.h"
#include "platform/scene/RegistryImpl.h"
#include "services/CustomAdsSystem.h"
#include "services/GameManager.h"
#include "services/ReklamInterstitial.h"
#include "services/banner.h"

namespace furrow {

void registerServicesComponents(ComponentRegistry& registry) {
  registry.add<CustomAdsSystem>();
  registry.add<banner>();
  registry.add<ReklamInterstitial>();
  registry.add<GameManager>();
}

}  // namespace furrow
