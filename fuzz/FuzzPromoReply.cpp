// The promotion service's reply, as the panel reads it: split into its pieces, the description
// cut for the panel, the icon URL formed, and the link checked before any tap could open it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "services/CustomAdsSystem.h"
#include "services/NonAscii.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static furrow::ComponentRegistry registry;
  static furrow::Engine engine(registry);
  static furrow::CustomAdsSystem& promo =
      engine.scene().createNode("Promo").addComponent<furrow::CustomAdsSystem>();
  const std::string reply(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (promo.parseReply(reply, error)) {
    (void)furrow::NonAscii(promo.HostingHost + furrow::CustomAdsSystem::kServicePath +
                           promo.iconPath());
    (void)furrow::CustomAdsSystem::openable(promo.targetAppId());
  }
  (void)furrow::CustomAdsSystem::capDescription(reply);
  (void)furrow::CustomAdsSystem::openable(reply);
  return 0;
}
