// The level's end and the in-level menus: recording stars and the completed flag, skipping,
// replay, the scenes each button leaves for, time scale and quality across loads.

#include "levels/CountDown.h"
#include "levels/win.h"
#include "platform/ui/Text.h"
#include "tests/levels/LevelsFixture.h"

using namespace furrow;

namespace {

class LevelFlowTest : public furrow::testing::LevelsTest {
 protected:
  LevelFlowTest() {
    panel = &node("Success Panel");
    panel->setActive(false);
    flow = &node("Level").addComponent<win>();
    flow->levelbasarili = panel;
    frames(1);
  }
  // Runs the frame at whose end a requested load happens.
  std::string sceneAfterLoad() {
    frames(1);
    return scene().name();
  }
  bool star(int n) { return progress().levelProperty("Level 1", "star_" + std::to_string(n)); }

  Node* panel;
  win* flow;
};

TEST_F(LevelFlowTest, ExecuteRecordsTheStarsAndTheFlagAndGoesToLevelSelect) {
  flow->starsCount = 3;
  flow->completeLevel = true;
  flow->Execute();
  EXPECT_TRUE(star(1) && star(2) && star(3));
  EXPECT_FALSE(star(4));
  EXPECT_TRUE(progress().levelCompleted("Level 1"));
  EXPECT_EQ(sceneAfterLoad(), "Level Selects");
}

TEST_F(LevelFlowTest, StarsAreNeverTakenBackAndZeroStarsSetsNone) {
  flow->starsCount = 2;
  flow->Execute();
  EXPECT_FALSE(progress().levelCompleted("Level 1")) << "completeLevel is off";
  engine->resetScene("career01", buildIndexOf("career01"));
  win& again = node("Level").addComponent<win>();
  again.starsCount = 1;
  again.Execute();
  EXPECT_TRUE(star(1) && star(2));

  engine->resetScene("career02");  // not built yet: only its name matters here
  win& none = node("Level").addComponent<win>();
  none.starsCount = 0;
  none.completeLevel = true;
  none.Execute();
  EXPECT_FALSE(progress().levelProperty("Level 2", "star_1"));
  EXPECT_TRUE(progress().levelCompleted("Level 2"));
}

TEST_F(LevelFlowTest, SkippingMarksTheLevelDoneWithoutStars) {
  flow->starsCount = 3;
  flow->levelatla();
  EXPECT_TRUE(progress().levelCompleted("Level 1"));
  EXPECT_FALSE(star(1));
  EXPECT_EQ(sceneAfterLoad(), "Level Selects");
}

TEST_F(LevelFlowTest, OnlyThePlayerShowsTheSuccessPanelAndNothingIsRecorded) {
  Node& plant = node("Plant");
  plant.setTag("bitki");
  flow->onTriggerEnter(Contact{&plant, nullptr});
  EXPECT_FALSE(panel->activeSelf());
  Node& player = node("Tractor");
  player.setTag("Player");
  flow->onTriggerEnter(Contact{&player, nullptr});
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(progress().levelCompleted("Level 1"));
  EXPECT_EQ(sceneAfterLoad(), "career01");
}

// A level reached at its finish is won: the clock stops, so waiting on the success panel past
// the time that was left never brings up the failure panel or freezes the game.
TEST_F(LevelFlowTest, TheFinishStopsTheClock) {
  CountDown& clock = node("Timer").addComponent<CountDown>();
  clock.text = &node("Label").addComponent<Text>();
  Node& failure = node("Failure Panel");
  failure.setActive(false);
  clock.Basarisiz = &failure;
  clock.timeLeft = 1;
  frames(1);
  Node& player = node("Tractor");
  player.setTag("Player");
  flow->onTriggerEnter(Contact{&player, nullptr});
  frames(100);  // two seconds, twice the time that was left
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(failure.activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 1.0f);
}

TEST_F(LevelFlowTest, ReplayRestartsTheLevelAtNormalSpeed) {
  // The clock ran out: the game is frozen and the clock would fail again on the next frame.
  CountDown& clock = node("Timer").addComponent<CountDown>();
  clock.text = &node("Label").addComponent<Text>();
  clock.Basarisiz = &node("Failure Panel");
  clock.timeLeft = 0;
  engine->time().setTimeScale(0);
  flow->tekrargame();
  EXPECT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_EQ(sceneAfterLoad(), "career01");
  EXPECT_EQ(engine->time().timeScale(), 1.0f) << "the old level's last frame did not freeze it";
  EXPECT_NE(scene().findPath("Canvas/Timer"), nullptr) << "the level's file was loaded afresh";
}

TEST_F(LevelFlowTest, MenusLeaveForTheirScenesAndKeepTheTimeScale) {
  struct Case {
    void (win::*op)();
    const char* scene;
  } cases[] = {
      {&win::home, "giris"}, {&win::levelsec, "Level Selects"}, {&win::serbest, "serbest"}};
  for (const Case& c : cases) {
    engine->resetScene("career01", buildIndexOf("career01"));
    win& w = node("Level").addComponent<win>();
    frames(1);
    w.zamandur();
    (w.*c.op)();
    EXPECT_EQ(sceneAfterLoad(), c.scene);
    EXPECT_EQ(engine->time().timeScale(), 0.0f) << c.scene << " starts paused";
    engine->time().setTimeScale(1);
  }
}

TEST_F(LevelFlowTest, QualityChoicesAndEveryMenuSceneStartingLow) {
  flow->yuksek();
  EXPECT_EQ(engine->qualityLevel(), 3);
  flow->orta();
  EXPECT_EQ(engine->qualityLevel(), 2);
  flow->dusuk();
  EXPECT_EQ(engine->qualityLevel(), 0);
  flow->yuksek();
  flow->levelsec();
  frames(2);  // the load, then the new scene's start steps
  EXPECT_EQ(scene().name(), "Level Selects");
  EXPECT_EQ(engine->qualityLevel(), 0);
}

TEST_F(LevelFlowTest, StoreLinksOpenTheirSettings) {
  flow->rateUsAddress = "market://details?id=com.example.a";
  flow->moreGamesAddress = "https://example.com/games";
  flow->rateus();
  flow->moreoyun();
  EXPECT_EQ(
      engine->app().openedURLs(),
      (std::vector<std::string>{"market://details?id=com.example.a", "https://example.com/games"}));
}

}  // namespace
