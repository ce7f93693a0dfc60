// The banner and interstitial placements on our ad layer, the launch counter handing its count
// to the rate prompt, and the prompt's outcome reaching analytics through AnalyticsManager.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ads/Ads.h"
#include "platform/analytics/Analytics.h"
#include "platform/loop/Engine.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "services/ReklamInterstitial.h"
#include "services/banner.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

class PlacementsTest : public ::testing::Test {
 protected:
  PlacementsTest() { EXPECT_TRUE(engine.service<Storage>().openIn(dir.path())); }

  template <class T>
  T& place(const std::string& name = "Menu") {
    return engine.scene().createNode(name).addComponent<T>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0.1f);
  }
  Ads& ads() { return engine.service<Ads>(); }
  size_t said(const std::string& line) {
    size_t n = 0;
    for (const auto& l : engine.log().lines()) n += l.text == line;
    return n;
  }
  // Every analytics event written so far, one JSON object each.
  std::vector<nlohmann::json> events() {
    std::vector<nlohmann::json> out;
    std::ifstream in(engine.service<Analytics>().file());
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  TempDir dir;
  ComponentRegistry registry;
  Engine engine{registry};
};

TEST_F(PlacementsTest, TheBannerIsOneTopViewThatHidesAndShowsWithoutReloading) {
  banner& b = place<banner>();
  b.bannerkapat();  // before the start step there is no view: nothing happens
  frames(1);
  ASSERT_EQ(ads().banners().size(), 1u);
  BannerView& view = *ads().banners()[0];
  EXPECT_EQ(b.view(), &view);
  EXPECT_EQ(view.unitId(), ads().bannerUnitId());
  EXPECT_EQ(view.size().width, 320);
  EXPECT_EQ(view.size().height, 50);
  EXPECT_EQ(view.position(), AdPosition::Top);
  b.bannerkapat();  // before it has loaded
  frames(10);
  EXPECT_TRUE(view.loaded());
  EXPECT_FALSE(view.visible());
  b.bannerac();
  EXPECT_TRUE(view.visible());
  EXPECT_EQ(view.loadCount(), 1);

  // The scene again: a second banner, the first one kept.
  engine.resetScene();
  place<banner>();
  frames(1);
  EXPECT_EQ(ads().banners().size(), 2u);
  EXPECT_EQ(ads().banners()[0].get(), &view);
}

TEST_F(PlacementsTest, ShowingWaitsForTheAdvertAndFalseDoesNothing) {
  ReklamInterstitial& r = place<ReklamInterstitial>();
  frames(1);
  Interstitial* first = r.current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->unitId(), ads().interstitialUnitId());

  r.ReklamAc(false);
  EXPECT_EQ(said("Çalıştı"), 0u);
  EXPECT_EQ(engine.scene().sequences().countOf(r), 0u);

  r.ReklamAc(true);
  r.ReklamAc(true);  // nothing guards against two waiting shows
  EXPECT_EQ(said("Çalıştı"), 2u);
  EXPECT_EQ(engine.scene().sequences().countOf(r), 2u);
  EXPECT_FALSE(first->isShowing());
  frames(15);  // loading takes a second of game time
  EXPECT_TRUE(first->isShowing());
  EXPECT_EQ(first->timesShown(), 1);
  // An advert shows once: the other sequence waits on, for the advert that follows a close.
  EXPECT_EQ(engine.scene().sequences().countOf(r), 1u);
  first->close();
  ads().finishSdkWork();
  frames(15);
  EXPECT_TRUE(r.current()->isShowing());
  EXPECT_EQ(engine.scene().sequences().countOf(r), 0u);
}

TEST_F(PlacementsTest, ClosingBringsAFreshAdvertOnTheMainThread) {
  ReklamInterstitial& r = place<ReklamInterstitial>();
  frames(15);
  Interstitial* first = r.current();
  ASSERT_TRUE(first->isLoaded());
  r.ReklamAc(true);
  EXPECT_TRUE(first->isShowing()) << "already loaded: shown in the same frame";

  first->close();
  ads().finishSdkWork();  // the notification has run on its thread...
  EXPECT_EQ(r.current()->timesShown(), 1) << "...but only posted the news";
  frames(1);                           // the main thread takes it over
  Interstitial* second = r.current();  // (it may reuse the first one's memory)
  EXPECT_EQ(second->timesShown(), 0);
  EXPECT_FALSE(second->isLoaded());

  r.ReklamAc(true);  // no other preparation needed
  frames(15);
  EXPECT_TRUE(second->isShowing());
}

TEST_F(PlacementsTest, ANotificationForAGoneComponentIsDropped) {
  Node& menu = engine.scene().createNode("Menu");
  ReklamInterstitial& r = menu.addComponent<ReklamInterstitial>();
  frames(15);
  r.ReklamAc(true);
  Interstitial* shown = r.current();
  ASSERT_TRUE(shown->isShowing());
  shown->close();
  ads().finishSdkWork();
  engine.scene().destroy(menu);
  frames(3);  // the component went at the end of the first; its message finds no owner
  EXPECT_EQ(engine.scene().findPath("Menu"), nullptr);
}

TEST_F(PlacementsTest, EachStartCountsALaunchAndHandsItToThePrompt) {
  Storage& store = engine.service<Storage>();
  RatePrompt& prompt = engine.service<RatePrompt>();
  for (int run = 0; run < 2; ++run) prompt.noteLevelFinished();
  for (int launch = 1; launch <= 3; ++launch) {
    engine.resetScene("giris");
    place<GameManager>();
    frames(1);
    EXPECT_EQ(store.getInt(GameManager::kCounterKey), launch);
    EXPECT_FALSE(prompt.visible()) << "a launch never shows the prompt: launch " << launch;
  }

  // The player's choices reach analytics with the prompt's own words.
  ASSERT_TRUE(prompt.offer());
  prompt.chooseStars(5);
  prompt.openStore();
  std::vector<nlohmann::json> e = events();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]["event"], "rate_app");
  EXPECT_EQ(e[0]["values"], (nlohmann::json{{"rate_app", 5}}));
  EXPECT_EQ(e[1]["event"], "rate_type");
  EXPECT_EQ(e[1]["values"], (nlohmann::json{{"rate_type", "Rated and open Google Play"}}));
}

TEST_F(PlacementsTest, AnalyticsManagerSendsOneEntryNamedLikeItsEvent) {
  Analytics& analytics = engine.service<Analytics>();
  AnalyticsManager::ReportRateApp(analytics, 5);
  for (const char* how : {RatePrompt::kLater, RatePrompt::kRatedClose, RatePrompt::kRatedStore,
                          RatePrompt::kRatedFeedback})
    AnalyticsManager::ReportRateType(analytics, how);
  std::vector<nlohmann::json> e = events();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0]["values"], (nlohmann::json{{"rate_app", 5}}));
  EXPECT_TRUE(e[0]["values"]["rate_app"].is_number_integer());
  EXPECT_EQ(e[1]["event"], "rate_type");
  EXPECT_EQ(e[1]["values"], (nlohmann::json{{"rate_type", "Rate later"}}));
  EXPECT_EQ(e[4]["values"], (nlohmann::json{{"rate_type", "Rated and send Feedback"}}));
}

}  // namespace
