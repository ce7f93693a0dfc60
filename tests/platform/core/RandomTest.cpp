// The random source: replays depend on the same seed making the same choices.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/app/Random.h"

using namespace furrow;

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Different seeds may still agree on single draws, so one mismatch in 200 is enough. Each
    // generator draws once per pass, which keeps a and b in step.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.seed(7);
  b.seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(-50, 50), b.range(-50, 50));
}

TEST(Random, RangeIncludesTheMinimumAndExcludesTheMaximum) {
  const struct { int lo, hi; } cases[] = {{0, 6}, {-3, 3}, {10, 11}, {-100, -90}};
  Random r(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int x = r.range(c.lo, c.hi);
      ASSERT_GE(x, c.lo);
      ASSERT_LT(x, c.hi);
      seen.insert(x);
    }
    // With each draw already held inside [lo, hi), the count alone proves full coverage: -3..3
    // must give the six values -3 to 2.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo));  // every value turns up
  }
  EXPECT_EQ(r.range(5, 5), 5);  // empty range: the minimum
  EXPECT_EQ(r.range(5, 2), 5);
  // The width here, 2^32 - 1, does not fit in an int. No int lies below INT_MIN, so only the upper
  // bound needs checking.
  for (int i = 0; i < 100; ++i) EXPECT_LT(r.range(INT_MIN, INT_MAX), INT_MAX);
}
