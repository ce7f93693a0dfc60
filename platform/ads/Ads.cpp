#include "platform/ads/Ads.h"

#include "platform/storage/Storage.h"

namespace furrow {

Ads::Ads(Engine& engine) : engine_(engine) {}

// The ad threads finish before the mailbox they post to goes.
Ads::~Ads() {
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
  return std::make_unique<Interstitial>(engine_.time(), threads_, unitId, houseAd_);
}

void Ads::poll() {
  threads_.joinFinished();
  mailbox_.drain();
}

}  // namespace furrow
