// The level clock: what it shows, when it fails the level, and how time scale changes (pause,
// failure, resume) act on it.

#include "levels/CountDown.h"
#include "platform/ui/Text.h"
#include "tests/levels/LevelsFixture.h"

using namespace furrow;

namespace {

// Steps the level clock with frames of a chosen length and checks its remaining time, its label,
// the failure panel and the engine's time scale together. The clock counts scaled time, so a scale
// of 0 holds it. Failure sets that scale to 0 itself, and zamanduzelt sets it back to 1 without
// touching the time left.
class CountDownTest : public furrow::testing::LevelsTest {
 protected:
  CountDownTest() {
    Node& timer = node("Timer");
    text = &timer.addComponent<Text>();
    failure = &node("Failure Panel");
    failure->setActive(false);
    clock = &timer.addComponent<CountDown>();
    clock->text = text;
    clock->Basarisiz = failure;
  }
  Text* text;
  Node* failure;
  CountDown* clock;
};

TEST(CountDownLabel, RoundsToTheNearestWholeSecondWithHalvesToEven) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{59.4f, "Time:59"}, {58.5f, "Time:58"}, {57.5f, "Time:58"}, {59.6f, "Time:60"},
               {0.0f, "Time:0"},   {-0.2f, "Time:0"},  {-0.6f, "Time:-1"}, {120.0f, "Time:120"}};
  // Halves go to the even number, so 58.5 and 57.5 both show 58. A value of -0.2 must show as 0,
  // without a minus sign.
  for (const Case& c : cases) EXPECT_EQ(CountDown::label(c.seconds), c.shown) << c.seconds;
}

TEST_F(CountDownTest, ReachingExactlyZeroIsNotAFailureGoingBelowIs) {
  clock->timeLeft = 0.5f;
  frames(2, 0.25f);  // 0.25 s frames are exact in binary: 0.5 - 0.25 - 0.25 == 0
  EXPECT_EQ(clock->timeLeft, 0.0f);
  EXPECT_EQ(text->text, "Time:0");
  EXPECT_FALSE(failure->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 1.0f);

  // This frame takes the clock to -0.25, which triggers the failure before the value is set back
  // to 0.
  frames(1, 0.25f);
  EXPECT_EQ(clock->timeLeft, 0.0f) << "clamped at zero";
  EXPECT_TRUE(failure->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 0.0f);

  // Frozen: the clock stays at zero and nothing repeats.
  failure->setActive(false);
  // At time scale 0 nothing is subtracted, and 0 is not below zero, so the panel hidden by hand
  // stays hidden.
  frames(5, 0.25f);
  EXPECT_EQ(clock->timeLeft, 0.0f);
  EXPECT_FALSE(failure->activeSelf());
}

TEST_F(CountDownTest, ResumingAfterTheFailureFailsAgainAtOnce) {
  clock->timeLeft = 0.1f;
  frames(1, 0.25f);
  ASSERT_TRUE(failure->activeSelf());
  failure->setActive(false);
  clock->zamanduzelt();
  EXPECT_EQ(engine->time().timeScale(), 1.0f);
  // The time left is still 0, so the first running frame goes below zero and fails the level
  // again.
  frames(1, 0.25f);
  EXPECT_TRUE(failure->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 0.0f);
}

TEST_F(CountDownTest, PauseHoldsTheClockAndResumeGoesOnFromTheSameValue) {
  clock->timeLeft = 10;
  frames(4, 0.25f);
  EXPECT_FLOAT_EQ(clock->timeLeft, 9);
  engine->time().setTimeScale(0);
  frames(20, 0.25f);
  EXPECT_FLOAT_EQ(clock->timeLeft, 9);
  EXPECT_EQ(text->text, "Time:9");
  clock->zamanduzelt();
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(clock->timeLeft, 8.5f);
  EXPECT_EQ(text->text, "Time:8") << "8.5 rounds to the even 8";
}

}  // namespace
