// The rate prompt: when it may show (after real play, a few launches apart, never after "Never"
// or a rating), what each way out reports, and that it remembers the player's answer across
// launches in the settings store.

#include <gtest/gtest.h>

#include "platform/rateprompt/RatePrompt.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "tests/services/TempDir.h"

using namespace furrow;
using furrow::testing::TempDir;

namespace {

struct RatePromptTest : ::testing::Test {
  TempDir data;
  ComponentRegistry registry;
  std::vector<std::string> reported;

  // One launch of the game: a fresh engine on the same save file, initialised with `count`.
  std::unique_ptr<Engine> launch(int64_t count) {
    auto engine = std::make_unique<Engine>(registry);
    EXPECT_TRUE(engine->service<Storage>().openIn(data.path()));
    RatePrompt& prompt = engine->service<RatePrompt>();
    prompt.setListener({[this](int stars) { reported.push_back("stars " + std::to_string(stars)); },
                        [this](const std::string& how) { reported.push_back(how); }});
    prompt.init(count);
    return engine;
  }
};

}  // namespace

// Not at launch: only once the player has finished two levels, and then once a launch at most,
// a few launches apart, whatever the answer.
TEST_F(RatePromptTest, OfferedAfterRealPlayAndAtMostOnceEveryFewLaunches) {
  {
    auto engine = launch(1);
    RatePrompt& prompt = engine->service<RatePrompt>();
    EXPECT_FALSE(prompt.offer()) << "nothing played yet";
    prompt.noteLevelFinished();
    EXPECT_FALSE(prompt.offer()) << "one level is not enough";
    prompt.noteLevelFinished();
    EXPECT_FALSE(prompt.visible()) << "finishing never shows it by itself";
    EXPECT_TRUE(prompt.offer());
    EXPECT_EQ(prompt.page(), RatePrompt::Page::Stars);
    EXPECT_EQ(prompt.buttons(),
              (std::vector<RatePrompt::Button>{RatePrompt::Button::Star, RatePrompt::Button::Later,
                                               RatePrompt::Button::Never}));
    prompt.later();
    EXPECT_FALSE(prompt.visible());
    EXPECT_FALSE(prompt.offer()) << "not again in the same launch";
  }
  EXPECT_EQ(reported, std::vector<std::string>{"Rate later"});
  EXPECT_FALSE(launch(2)->service<RatePrompt>().offer());
  EXPECT_FALSE(launch(3)->service<RatePrompt>().offer());
  {
    auto engine = launch(4);
    ASSERT_TRUE(engine->service<RatePrompt>().offer());  // shown, and left unanswered
  }
  EXPECT_FALSE(launch(6)->service<RatePrompt>().offer());
  EXPECT_TRUE(launch(7)->service<RatePrompt>().offer());
}

TEST_F(RatePromptTest, NeverMeansNeverButRateUsStillShowsIt) {
  {
    auto engine = launch(1);
    RatePrompt& prompt = engine->service<RatePrompt>();
    prompt.noteLevelFinished();
    prompt.noteLevelFinished();
    ASSERT_TRUE(prompt.offer());
    prompt.never();
    EXPECT_FALSE(prompt.visible());
  }
  EXPECT_EQ(reported, std::vector<std::string>{"Never"});
  auto later = launch(40);
  RatePrompt& prompt = later->service<RatePrompt>();
  prompt.noteLevelFinished();
  EXPECT_FALSE(prompt.offer());
  prompt.showNow();  // the home screen's "Rate us"
  EXPECT_EQ(prompt.page(), RatePrompt::Page::Stars);
}

TEST_F(RatePromptTest, EachWayOutReportsAndARatingIsNeverAskedAgain) {
  struct Case {
    int stars;
    void (RatePrompt::*leave)();
    const char* how;
  };
  const Case cases[] = {
      {5, &RatePrompt::openStore, "Rated and open Google Play"},
      {4, &RatePrompt::close, "Rated and close"},
      {2, &RatePrompt::close, "Rated and close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    std::filesystem::remove_all(data.path() / Storage::kFileName);
    std::filesystem::remove(data.path() / "furrow.db-wal");
    std::filesystem::remove(data.path() / "furrow.db-shm");
    reported.clear();
    {
      auto engine = launch(5);
      RatePrompt& prompt = engine->service<RatePrompt>();
      prompt.showNow();
      prompt.chooseStars(c.stars);
      EXPECT_EQ(prompt.page(), RatePrompt::Page::AfterRating);
      (prompt.*c.leave)();
      EXPECT_FALSE(prompt.visible());
      const size_t opened = c.leave == &RatePrompt::openStore ? 1 : 0;
      EXPECT_EQ(engine->app().openedURLs().size(), opened);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"stars " + std::to_string(c.stars), c.how}));
    auto later = launch(50);
    later->service<RatePrompt>().noteLevelFinished();
    later->service<RatePrompt>().noteLevelFinished();
    EXPECT_FALSE(later->service<RatePrompt>().offer());
  }
}

TEST_F(RatePromptTest, ButtonsOfTheOtherPageDoNothing) {
  auto engine = launch(5);
  RatePrompt& prompt = engine->service<RatePrompt>();
  prompt.close();
  prompt.chooseStars(3);  // not shown yet
  prompt.never();
  prompt.showNow();
  prompt.chooseStars(0);
  prompt.chooseStars(6);
  prompt.openStore();
  EXPECT_EQ(prompt.page(), RatePrompt::Page::Stars);
  prompt.chooseStars(3);
  EXPECT_EQ(prompt.buttons(), std::vector<RatePrompt::Button>{RatePrompt::Button::Close});
  prompt.openStore();  // the store only for four or five stars
  prompt.later();
  prompt.never();
  EXPECT_EQ(prompt.page(), RatePrompt::Page::AfterRating);
  EXPECT_TRUE(engine->app().openedURLs().empty());
  EXPECT_EQ(reported, std::vector<std::string>{"stars 3"});
}
