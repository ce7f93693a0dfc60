#include <gtest/gtest.h>

#include "platform/math/Math.h"

using namespace furrow;

TEST(Math, QuarterTurnAboutYTurnsForwardToRight) {
  Vec3 v = fromEuler(0, 90, 0) * Vec3(0, 0, 1);
  EXPECT_NEAR(v.x, 1, 1e-6);
  EXPECT_NEAR(v.z, 0, 1e-6);
}
