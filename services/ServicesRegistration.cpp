/*
 * Puts five component types into the caller's registry, one add call each. The headers are
 * included in full because each add is a template call on the class itself.
 */
#include "services/ServicesRegistration.h"

#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsSystem.h"
#include "services/GameManager.h"
#include "services/RatePanel.h"
#include "services/ReklamInterstitial.h"
#include "services/banner.h"

namespace furrow {

void registerServicesComponents(ComponentRegistry& registry) {
  registry.add<CustomAdsSystem>();
  registry.add<banner>();
  registry.add<ReklamInterstitial>();
  registry.add<GameManager>();
  registry.add<RatePanel>();
}

}  // namespace furrow
