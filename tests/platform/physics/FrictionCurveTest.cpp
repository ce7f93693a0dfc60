#include <gtest/gtest.h>

#include "platform/physics/FrictionCurve.h"

using namespace furrow;

TEST(FrictionCurve, RisesToExtremumThenSettlesOnAsymptote) {
  FrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
  struct Case {
    float slip, grip;
  } cases[] = {{0, 0}, {0.4f, 2.0f}, {-0.4f, 2.0f}, {0.6f, 1.5f}, {0.8f, 1.0f}, {5.0f, 1.0f}};
  for (const Case& k : cases) EXPECT_NEAR(c.evaluate(k.slip), k.grip, 1e-5f) << "slip " << k.slip;
  // Zero slope at the extremum: just either side is lower, by little.
  EXPECT_LT(c.evaluate(0.39f), 2.0f);
  EXPECT_GT(c.evaluate(0.39f), 1.99f);
  EXPECT_FLOAT_EQ(c.staticGrip(), 2.0f);
}
