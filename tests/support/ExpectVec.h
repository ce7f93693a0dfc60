#pragma once
// Vectors compared component by component, each within a tolerance.

#include <gtest/gtest.h>

#include "platform/math/Math.h"

namespace furrow::test {

inline void expectVec(Vec3 actual, Vec3 expected, float eps = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace furrow::test
