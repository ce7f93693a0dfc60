#pragma once
// The ad layer: our own house-advert network behind the calls a real ad SDK offers. Banners it
// creates live as long as the engine, across scene loads; interstitials belong to whoever asked
// for them. Reach it with `engine().service<Ads>()`; poll() runs once per frame on the main
// thread and hands the ad threads' notifications over (mainThread()).
//
// The two ad unit identifiers are settings in the settings store.

#include <deque>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/MainThreadMailbox.h"
#include "platform/ads/SdkThreads.h"
#include "platform/loop/Engine.h"
#include "platform/scene/FieldWriter.h"

namespace furrow {

class Ads : public EngineService {
 public:
  static constexpr const char* kBannerUnitKey = "ads.bannerUnitId";
  static constexpr const char* kInterstitialUnitKey = "ads.interstitialUnitId";
  static constexpr const char* kDefaultBannerUnit = "furrow-house-banner";
  static constexpr const char* kDefaultInterstitialUnit = "furrow-house-interstitial";

  explicit Ads(Engine& engine);
  ~Ads() override;

  std::string bannerUnitId();
  std::string interstitialUnitId();

  // The banner stays until the engine goes; the reference stays valid that long.
  BannerView& createBanner(const std::string& unitId, AdSize size, AdPosition position);
  const std::deque<std::unique_ptr<BannerView>>& banners() const { return banners_; }
  std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId);
  // The interstitials made here that still exist, oldest first.
  const Interstitial::List& interstitials() const { return *interstitials_; }
  // Banners and interstitials with their states, for the state dump.
  DumpJson stateJson() const;
  // The same with no advert made yet.
  static DumpJson emptyStateJson() {
    return {{"banners", DumpJson::array()}, {"interstitials", DumpJson::array()}};
  }

  const HouseAd& houseAd() const { return houseAd_; }
  void setHouseAd(HouseAd ad) { houseAd_ = std::move(ad); }

  MainThreadMailbox& mainThread() { return mailbox_; }
  // Once per frame, main thread: joins finished ad threads, runs what they posted.
  void poll();
  void beginFrame() override { poll(); }
  // Waits for every ad thread (tests, shutdown).
  void finishSdkWork() { threads_.joinAll(); }

 private:
  Engine& engine_;
  HouseAd houseAd_;
  std::deque<std::unique_ptr<BannerView>> banners_;
  std::shared_ptr<Interstitial::List> interstitials_ = std::make_shared<Interstitial::List>();
  SdkThreads threads_;
  MainThreadMailbox mailbox_;
};

}  // namespace furrow
