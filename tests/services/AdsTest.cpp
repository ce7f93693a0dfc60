// The house-ad layer: banners that load after a delay of game time and outlive scene loads, and
// interstitials whose closed notification comes from an ad thread and is handed to the main
// thread before anything acts on it.

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/Ads.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

struct AdsTest : ::testing::Test {
  TempDir data;
  ComponentRegistry registry;
  Engine engine{registry};
  Ads* ads = nullptr;

  void SetUp() override {
    ASSERT_TRUE(engine.service<Storage>().openIn(data.path()));
    ads = &engine.service<Ads>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.runFrame(0.1f);
      ads->poll();  // where the loop's input phase will call it
    }
  }
};

}  // namespace

TEST_F(AdsTest, UnitIdentifiersAreSettings) {
  EXPECT_EQ(ads->bannerUnitId(), Ads::kDefaultBannerUnit);
  ASSERT_TRUE(engine.service<Storage>().setString(Ads::kInterstitialUnitKey, "unit-42"));
  EXPECT_EQ(ads->interstitialUnitId(), "unit-42");
}

TEST_F(AdsTest, BannerShowsAtTheTopOnceLoadedAndHidesWithoutReloading) {
  BannerView& banner = ads->createBanner(ads->bannerUnitId(), {}, AdPosition::Top);
  banner.hide();  // before it has loaded
  banner.load({});
  EXPECT_FALSE(banner.loaded());
  frames(6);
  EXPECT_TRUE(banner.loaded());
  EXPECT_FALSE(banner.visible());
  banner.show();
  EXPECT_TRUE(banner.visible());
  EXPECT_EQ(banner.position(), AdPosition::Top);
  EXPECT_EQ(banner.size().width, 320);
  EXPECT_EQ(banner.size().height, 50);
  EXPECT_FALSE(banner.advert().text.empty());
  banner.hide();
  banner.show();
  EXPECT_TRUE(banner.visible());
  EXPECT_EQ(banner.loadCount(), 1);

  engine.resetScene("next");  // banners belong to the engine, not the scene
  ads->createBanner(ads->bannerUnitId(), {}, AdPosition::Top);
  ASSERT_EQ(ads->banners().size(), 2u);
  EXPECT_TRUE(ads->banners()[0]->visible());
}

TEST_F(AdsTest, BannerWithoutUnitNeverLoads) {
  BannerView& banner = ads->createBanner("", {}, AdPosition::Top);
  banner.load({});
  frames(20);
  EXPECT_FALSE(banner.visible());
  EXPECT_TRUE(engine.log().contains("banner created with an empty ad unit identifier"));
}

TEST_F(AdsTest, InterstitialClosedNotificationReachesTheMainThreadThroughTheMailbox) {
  const auto mainThread = std::this_thread::get_id();
  auto owner = std::make_shared<int>(0);  // stands for the component that asked
  std::thread::id notifiedOn, handledOn;
  int handled = 0;

  std::unique_ptr<Interstitial> ad = ads->createInterstitial(ads->interstitialUnitId());
  ad->onClosed([&, weak = std::weak_ptr<const void>(owner)] {
    notifiedOn = std::this_thread::get_id();
    ads->mainThread().post(weak, [&] {
      handledOn = std::this_thread::get_id();
      ++handled;
      ad = ads->createInterstitial(ads->interstitialUnitId());  // what the game does next
      ad->load({});
    });
  });
  ad->load({});
  EXPECT_FALSE(ad->show());
  frames(11);
  ASSERT_TRUE(ad->isLoaded());
  EXPECT_TRUE(ad->show());
  EXPECT_TRUE(ad->isShowing());
  EXPECT_FALSE(ad->isLoaded());  // shown once; a fresh one is needed

  ad->close();
  ads->finishSdkWork();
  EXPECT_NE(notifiedOn, std::thread::id());
  EXPECT_NE(notifiedOn, mainThread);
  EXPECT_EQ(handled, 0);  // nothing acted yet: it waits for the main thread
  ads->poll();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(handledOn, mainThread);
  EXPECT_FALSE(ad->isLoaded());
  frames(11);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsTest, NotificationForAGoneOwnerIsDropped) {
  int handled = 0;
  auto owner = std::make_shared<int>(0);
  auto ad = ads->createInterstitial("unit");
  ad->onClosed([&, weak = std::weak_ptr<const void>(owner)] {
    ads->mainThread().post(weak, [&] { ++handled; });
  });
  ad->load({});
  frames(11);
  ASSERT_TRUE(ad->show());
  ad->close();
  ads->finishSdkWork();
  owner.reset();  // the component went away before the frame drained
  ads->poll();
  EXPECT_EQ(handled, 0);
}
