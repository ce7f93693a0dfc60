/*
 * Creates banners and interstitials with a copy of the current house advert, so a later
 * setHouseAd() reaches only new ones. Banners are owned here, interstitials by the caller. poll()
 * collects finished threads and runs the messages waiting in the mailbox.
 */
#include "platform/ads/Ads.h"

#include "platform/storage/Storage.h"

namespace furrow {

Ads::Ads(Engine& engine) : engine_(engine) {}

// The ad threads finish before the mailbox they post to goes.
Ads::~Ads() {
  // mailbox_ is declared after threads_ and so is destroyed first; without this join a running
  // thread could post to a dead mailbox.
  threads_.joinAll();
}

std::string Ads::bannerUnitId() {
  return engine_.service<Storage>().getString(kBannerUnitKey, kDefaultBannerUnit);
}

std::string Ads::interstitialUnitId() {
  return engine_.service<Storage>().getString(kInterstitialUnitKey, kDefaultInterstitialUnit);
}

BannerView& Ads::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  if (unitId.empty()) engine_.log().write("banner created with an empty ad unit identifier");
  banners_.push_back(
      std::make_unique<BannerView>(engine_.time(), unitId, size, position, houseAd_));
  return *banners_.back();
}

std::unique_ptr<Interstitial> Ads::createInterstitial(const std::string& unitId) {
  if (unitId.empty()) engine_.log().write("interstitial created with an empty ad unit identifier");
  auto made = std::make_unique<Interstitial>(engine_.time(), threads_, unitId, houseAd_);
  // The list holds raw pointers; each interstitial erases itself in its destructor.
  made->countIn(interstitials_);
  return made;
}

DumpJson Ads::stateJson() const {
  DumpJson banners = DumpJson::array();
  for (const auto& b : banners_)
    banners.push_back({{"unitId", b->unitId()},
                       {"loaded", b->loaded()},
                       {"hidden", b->hidden()},
                       {"shown", b->visible()}});
  DumpJson interstitials = DumpJson::array();
  for (const Interstitial* i : *interstitials_)
    interstitials.push_back({{"unitId", i->unitId()},
                             {"loaded", i->isLoaded()},
                             {"shown", i->isShowing()},
                             {"timesShown", i->timesShown()}});
  return {{"banners", std::move(banners)}, {"interstitials", std::move(interstitials)}};
}

void Ads::poll() {
  // Joining first means that whatever a finished thread posted is already in the mailbox and runs
  // in this same poll.
  threads_.joinFinished();
  mailbox_.drain();
}

}  // namespace furrow
