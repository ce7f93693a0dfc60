// The crossing's clock and lamp table, without any rendering: what each direction shows, for how
// long, and in which order.

#include <gtest/gtest.h>

#include <vector>

#include "scenery/TrafficLightPhases.h"

using namespace furrow;
namespace tl = furrow::traffic_lights;

namespace {

constexpr int R = 1, Y = 2, G = 4;  // lamp bits of one direction's aspect

int aspect(int mode, Crossway_Direction d) {
  return (tl::lampLit(mode, d, tl::kRed) ? R : 0) | (tl::lampLit(mode, d, tl::kYellow) ? Y : 0) |
         (tl::lampLit(mode, d, tl::kGreen) ? G : 0);
}

// The mode shown after each of `frames` frames of `dt` seconds.
std::vector<int> modesShown(int mode, float dt, int frames, int directionTime = 5) {
  float counter = 0;
  std::vector<int> shown;
  for (int i = 0; i < frames; ++i) {
    tl::advance(mode, counter, dt, directionTime);
    shown.push_back(mode);
  }
  return shown;
}

struct Stretch {
  int d1, d2;  // aspects of direction 1 and 2
  double seconds;
};

// Consecutive frames with the same lamps on both directions, merged.
std::vector<Stretch> runs(const std::vector<int>& modes, float dt) {
  std::vector<Stretch> out;
  for (int m : modes) {
    int a1 = aspect(m, Crossway_Direction::DIRECTION1),
        a2 = aspect(m, Crossway_Direction::DIRECTION2);
    if (out.empty() || out.back().d1 != a1 || out.back().d2 != a2) out.push_back({a1, a2, 0});
    out.back().seconds += dt;
  }
  return out;
}

constexpr float kFine = 1.0f / 64;  // exact in binary, so counters add up without rounding

}  // namespace

TEST(TrafficLightPhases, TableHasElevenModesForTwoDirections) {
  EXPECT_EQ(tl::traffic_lights_status_table.size(), 66u);
  EXPECT_FALSE(tl::lampLit(11, Crossway_Direction::DIRECTION1, tl::kRed));
  EXPECT_FALSE(tl::lampLit(0, Crossway_Direction::DIRECTION1, 3));
}

TEST(TrafficLightPhases, NormalCycleShowsEachAspectForItsTime) {
  // Three full cycles from the start; the first run starts in mode 0 (direction 2 green).
  std::vector<Stretch> seen = runs(modesShown(0, kFine, 3 * 16 * 64), kFine);
  const std::vector<Stretch> cycle = {
      {R, G, 5}, {R, Y, 1}, {R, R, 1}, {R | Y, R, 1},
      {G, R, 5}, {Y, R, 1}, {R, R, 1}, {R, R | Y, 1},
  };
  ASSERT_GE(seen.size(), 3 * cycle.size());
  for (size_t i = 0; i < 3 * cycle.size(); ++i) {
    const Stretch& want = cycle[i % cycle.size()];
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].d1, want.d1);
    EXPECT_EQ(seen[i].d2, want.d2);
    // The frame that ends a mode already counts for the next one, so a mode may show one
    // frame short of its time.
    EXPECT_NEAR(seen[i].seconds, want.seconds, 1.5 * kFine);
  }
}

TEST(TrafficLightPhases, EachDirectionSeesTheEuropeanSequence) {
  // Per direction: red 9 s, red and yellow 1 s, green 5 s, yellow 1 s; direction 2 is half a
  // cycle ahead, so it starts green while direction 1 starts red.
  for (auto d : {Crossway_Direction::DIRECTION1, Crossway_Direction::DIRECTION2}) {
    SCOPED_TRACE(static_cast<int>(d));
    std::vector<int> modes = modesShown(0, kFine, 4 * 16 * 64);
    std::vector<std::pair<int, double>> aspects;
    for (int m : modes) {
      int a = aspect(m, d);
      if (aspects.empty() || aspects.back().first != a) aspects.push_back({a, 0});
      aspects.back().second += kFine;
    }
    EXPECT_EQ(aspects.front().first, d == Crossway_Direction::DIRECTION2 ? G : R);
    // Skip the first (partial) run; then the order repeats R, RY, G, Y.
    size_t i = 1;
    while (aspects[i].first != (R | Y)) ++i;
    for (int c = 0; c < 3; ++c, i += 4) {
      EXPECT_EQ(aspects[i].first, R | Y);
      EXPECT_NEAR(aspects[i].second, 1, 2 * kFine);
      EXPECT_EQ(aspects[i + 1].first, G);
      EXPECT_NEAR(aspects[i + 1].second, 5, 2 * kFine);
      EXPECT_EQ(aspects[i + 2].first, Y);
      EXPECT_NEAR(aspects[i + 2].second, 1, 2 * kFine);
      EXPECT_EQ(aspects[i + 3].first, R);
      EXPECT_NEAR(aspects[i + 3].second, 9, 6 * kFine);
    }
  }
}

TEST(TrafficLightPhases, NeverBothGreenAndEveryGreenFollowsAllRedThenRedYellow) {
  // Uneven frames (up to the engine's longest) and a short green must not break the rules.
  const float frames[] = {0.013f, 0.031f, 1.0f / 3, 0.002f, 0.2f};
  for (int directionTime : {1, 3, 5}) {
    SCOPED_TRACE(directionTime);
    int mode = 0;
    float counter = 0;
    std::vector<int> modes;
    for (int i = 0; i < 2000; ++i) {
      tl::advance(mode, counter, frames[i % 5], directionTime);
      modes.push_back(mode);
    }
    std::vector<Stretch> seen = runs(modes, 1);
    for (size_t i = 0; i < seen.size(); ++i) {
      ASSERT_FALSE((seen[i].d1 & G) && (seen[i].d2 & G));
      if (i < 2 || !((seen[i].d1 | seen[i].d2) & G)) continue;
      bool d1Goes = seen[i].d1 == G;
      Stretch ready = seen[i - 1], allRed = seen[i - 2];
      EXPECT_EQ(d1Goes ? ready.d1 : ready.d2, R | Y);
      EXPECT_EQ(d1Goes ? ready.d2 : ready.d1, R);
      EXPECT_EQ(allRed.d1, R);
      EXPECT_EQ(allRed.d2, R);
    }
  }
}

TEST(TrafficLightPhases, FrameThatEndsAModeCountsForTheNextExceptAtTheWrap) {
  // Eighth-second frames: a one-second mode (8 frames) shows for 7 once entered mid-frame; the
  // wrap back to mode 0 starts its counter afresh on the next frame.
  std::vector<int> modes = modesShown(0, 0.125f, 165);
  std::vector<std::pair<int, int>> changes;  // (frame, new mode), frames from 1
  for (size_t i = 1; i < modes.size(); ++i)
    if (modes[i] != modes[i - 1]) changes.push_back({static_cast<int>(i) + 1, modes[i]});
  const std::vector<std::pair<int, int>> want = {{40, 1},  {47, 2},  {54, 3},  {61, 4}, {100, 5},
                                                 {107, 6}, {114, 7}, {121, 0}, {161, 1}};
  EXPECT_EQ(changes, want);
}

TEST(TrafficLightPhases, ZeroDirectionTimeGivesTheGreenModesASingleFrame) {
  std::vector<int> modes = modesShown(0, kFine, 20 * 64, 0);
  int zeros = 0, fours = 0;
  for (size_t i = 0; i < modes.size(); ++i) {
    if (modes[i] == 0) {
      ++zeros;
      EXPECT_NE(i + 1 < modes.size() ? modes[i + 1] : 1, 0) << "mode 0 held past one frame";
    }
    if (modes[i] == 4) ++fours;
  }
  // Six one-second modes make a cycle; mode 4 is entered and left within one frame step, mode 0
  // shows for the one frame after the wrap.
  EXPECT_NEAR(zeros, 20 / 6, 1);
  EXPECT_EQ(fours, 0);
  std::vector<Stretch> seen = runs(modes, kFine);
  for (size_t i = 1; i + 1 < seen.size(); ++i) {
    if (seen[i].d1 == (R | Y)) {
      EXPECT_NEAR(seen[i].seconds, 1, 2 * kFine);
    }
  }
}

TEST(TrafficLightPhases, OutOfOrderBlinksYellowStartingDark) {
  EXPECT_EQ(tl::firstMode(true, true), tl::kFirstBlinkMode);
  std::vector<Stretch> seen = runs(modesShown(tl::firstMode(true, true), kFine, 8 * 64), kFine);
  ASSERT_GE(seen.size(), 10u);
  for (size_t i = 0; i + 1 < seen.size(); ++i) {
    SCOPED_TRACE(i);
    int want = i % 2 == 0 ? 0 : Y;
    EXPECT_EQ(seen[i].d1, want);
    EXPECT_EQ(seen[i].d2, want);
    EXPECT_NEAR(seen[i].seconds, 2.0 / 3, 1.5 * kFine);
  }
}

TEST(TrafficLightPhases, SwitchedOffWinsAndStaysDark) {
  EXPECT_EQ(tl::firstMode(false, true), tl::kDarkMode);
  EXPECT_EQ(tl::firstMode(false, false), tl::kDarkMode);
  EXPECT_EQ(tl::firstMode(true, false), tl::kFirstNormalMode);
  for (int m : modesShown(tl::kDarkMode, 1.0f / 3, 100)) {
    ASSERT_EQ(m, tl::kDarkMode);
    EXPECT_EQ(aspect(m, Crossway_Direction::DIRECTION1) | aspect(m, Crossway_Direction::DIRECTION2),
              0);
  }
}
