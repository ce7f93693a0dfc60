// The rate prompt: when it may show, what each way out reports, and that it remembers the
// player's answer across launches in the settings store.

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

TEST_F(RatePromptTest, EligibleAfterTheConfiguredLaunchesAndOnlyWhenOffered) {
  for (int64_t count = 1; count <= 4; ++count) {
    auto engine = launch(count);
    EXPECT_FALSE(engine->service<RatePrompt>().offer()) << "launch " << count;
  }
  auto engine = launch(5);
  RatePrompt& prompt = engine->service<RatePrompt>();
  EXPECT_FALSE(prompt.visible());  // initialising never shows it
  EXPECT_TRUE(prompt.offer());
  EXPECT_EQ(prompt.page(), RatePrompt::Page::Stars);
  EXPECT_EQ(prompt.buttons(),
            (std::vector<RatePrompt::Button>{RatePrompt::Button::Star, RatePrompt::Button::Later}));

  // The number of launches is a setting.
  auto sooner = launch(2);
  ASSERT_TRUE(sooner->service<Storage>().setInt(RatePrompt::kLaunchesKey, 2));
  EXPECT_TRUE(sooner->service<RatePrompt>().eligible());
}

TEST_F(RatePromptTest, LaterAsksAgainAfterAsManyLaunchesMore) {
  {
    auto engine = launch(5);
    RatePrompt& prompt = engine->service<RatePrompt>();
    ASSERT_TRUE(prompt.offer());
    prompt.later();
    EXPECT_FALSE(prompt.visible());
    EXPECT_FALSE(prompt.offer());  // not again in the same launch
  }
  EXPECT_EQ(reported, std::vector<std::string>{"Rate later"});
  EXPECT_FALSE(launch(9)->service<RatePrompt>().offer());
  EXPECT_TRUE(launch(10)->service<RatePrompt>().offer());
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
      {2, &RatePrompt::sendFeedback, "Rated and send Feedback"},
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
      ASSERT_TRUE(prompt.offer());
      prompt.chooseStars(c.stars);
      EXPECT_EQ(prompt.page(), RatePrompt::Page::AfterRating);
      (prompt.*c.leave)();
      EXPECT_FALSE(prompt.visible());
      const size_t opened = c.leave == &RatePrompt::openStore ? 1 : 0;
      EXPECT_EQ(engine->app().openedURLs().size(), opened);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"stars " + std::to_string(c.stars), c.how}));
    EXPECT_FALSE(launch(50)->service<RatePrompt>().offer());
  }
}

TEST_F(RatePromptTest, ButtonsOfTheOtherPageDoNothing) {
  auto engine = launch(5);
  RatePrompt& prompt = engine->service<RatePrompt>();
  prompt.close();
  prompt.chooseStars(3);  // not shown yet
  ASSERT_TRUE(prompt.offer());
  prompt.chooseStars(0);
  prompt.chooseStars(6);
  prompt.openStore();
  EXPECT_EQ(prompt.page(), RatePrompt::Page::Stars);
  prompt.chooseStars(3);
  prompt.openStore();  // three stars are sent to feedback, not the store
  prompt.later();
  EXPECT_EQ(prompt.page(), RatePrompt::Page::AfterRating);
  EXPECT_EQ(reported, std::vector<std::string>{"stars 3"});
}
