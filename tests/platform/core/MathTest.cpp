// The math conventions against hand-computed ground truth. Every expected value below was worked
// out on paper from R = Ry * Rx * Rz with the usual rotation matrices; in our left-handed,
// y-up, z-forward space they read:
//   Ry(a): +z -> ( sin a, 0,  cos a)   a quarter turn about y turns forward to the right
//   Rx(a): +z -> (0, -sin a,  cos a)   a positive pitch tips the nose down
//          +y -> (0,  cos a,  sin a)
//   Rz(a): +x -> ( cos a, sin a, 0)    a positive roll lifts the right side
// Rotations are compared by what they do to the axes, never by their quaternion's sign.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/math/Math.h"
#include "tests/support/ExpectVec.h"

using namespace furrow;
using furrow::test::expectVec;

namespace {

constexpr float kEps = 1e-5f;

// Same rotation: same image of two axes (q and -q are the same rotation).
void expectSameRotation(Quat a, Quat b, float eps = 1e-4f) {
  expectVec(a * kForward, b * kForward, eps);
  expectVec(a * kUp, b * kUp, eps);
}

// Difference of two angles in degrees, taken the short way round (0 and 359.9999 are close).
float angleGap(float a, float b) {
  return std::fabs(repeat(a - b + 180.0f, 360.0f) - 180.0f);
}

void expectAngles(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
  EXPECT_LT(angleGap(actual.x, expected.x), eps) << "x " << actual.x << " vs " << expected.x;
  EXPECT_LT(angleGap(actual.y, expected.y), eps) << "y " << actual.y << " vs " << expected.y;
  EXPECT_LT(angleGap(actual.z, expected.z), eps) << "z " << actual.z << " vs " << expected.z;
}

void expectInTurn(Vec3 e) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(e[i], 0.0f);
    EXPECT_LT(e[i], 360.0f);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Euler convention

struct EulerCase {
  Vec3 euler;
  Vec3 in;
  Vec3 out;
  const char* why;
};

TEST(MathEuler, TurnsAxesAsWorkedByHand) {
  const EulerCase cases[] = {
      {{0, 90, 0}, kForward, kRight, "Ry(90): forward swings to the right"},
      {{0, 90, 0}, kRight, {0, 0, -1}, "Ry(90): right swings to the back"},
      {{0, -90, 0}, kForward, {-1, 0, 0}, "Ry(-90): forward swings to the left"},
      {{90, 0, 0}, kForward, {0, -1, 0}, "Rx(90): the nose goes down"},
      {{90, 0, 0}, kUp, kForward, "Rx(90): up tips forward"},
      {{0, 0, 90}, kRight, kUp, "Rz(90): right rolls up"},
      {{0, 0, 90}, kUp, {-1, 0, 0}, "Rz(90): up rolls to the left"},
      {{30, 0, 0}, kForward, {0, -0.5f, 0.8660254f}, "Rx(30): (0, -sin 30, cos 30)"},
      // The order: Ry * Rx applies x first. Rx(90) takes up to forward, Ry(90) takes forward to
      // right; the other order (Rx * Ry) would leave up at forward.
      {{90, 90, 0}, kUp, kRight, "Ry(90) Rx(90): up -> forward -> right"},
      {{90, 90, 0}, kForward, {0, -1, 0}, "Ry(90) Rx(90): forward -> down, y leaves it"},
      // Rz(90) takes right to up, Ry(90) leaves up alone; Rz * Ry would give (0, 0, -1).
      {{0, 90, 90}, kRight, kUp, "Ry(90) Rz(90): right -> up"},
      {{0, 90, 90}, kUp, kForward, "Ry(90) Rz(90): up -> left -> forward"},
      // Rz(90) takes right to up, Rx(90) takes up to forward; Rz * Rx would give up.
      {{90, 0, 90}, kRight, kForward, "Rx(90) Rz(90): right -> up -> forward"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    expectVec(fromEuler(c.euler) * c.in, c.out);
  }
}

TEST(MathEuler, ReadsBackWithinOneTurn) {
  const struct {
    Vec3 authored;
    Vec3 readBack;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-10, 0, 0}, {350, 0, 0}},  // an authored -10 degrees reads 350
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, -45}, {0, 0, 315}},
      {{30, 45, 60}, {30, 45, 60}},
      {{10, 400, 20}, {10, 40, 20}},
      {{-30, 200, 350}, {330, 200, 350}},
      {{0, 720, 0}, {0, 0, 0}},
      // Pitching past the vertical is the same rotation as 80 degrees, facing back, upside down.
      {{100, 0, 0}, {80, 180, 180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "authored " << c.authored.x << "," << c.authored.y << "," << c.authored.z);
    Vec3 e = toEuler(fromEuler(c.authored));
    expectInTurn(e);
    expectAngles(e, c.readBack);
  }
}

TEST(MathEuler, TinyNegativeAnglesStayBelow360) {
  // -0.00001 degrees wraps to 359.99999, which rounds to 360 in float: it must read 0 instead.
  for (float tiny : {-1e-5f, -1e-6f, -1e-7f}) {
    expectInTurn(toEuler(fromEuler(tiny, tiny, tiny)));
    expectInTurn(toEuler(fromEuler(0, tiny, 0)));
  }
}

// Euler -> rotation -> Euler -> rotation, away from the poles, and rotation -> Euler -> rotation
// for arbitrary rotations: the two directions together keep fromEuler and toEuler from sharing
// a mistake.
TEST(MathEuler, SeededRoundTripSweep) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<float> pitch(-85, 85), turn(-360, 720);
  for (int i = 0; i < 2000; ++i) {
    Vec3 authored(pitch(rng), turn(rng), turn(rng));
    SCOPED_TRACE(testing::Message()
                 << "authored " << authored.x << "," << authored.y << "," << authored.z);
    Quat q = fromEuler(authored);
    Vec3 back = toEuler(q);
    expectInTurn(back);
    expectSameRotation(fromEuler(back), q);
    // With |x| < 90 the decomposition is unique, so the angles come back too (modulo 360).
    expectAngles(back, authored, 2e-2f);
  }
  std::normal_distribution<float> g;
  for (int i = 0; i < 2000; ++i) {
    Quat q = glm::normalize(Quat(g(rng), g(rng), g(rng), g(rng)));
    if (std::fabs((q * kForward).y) > 0.996f) continue;  // within 5 degrees of a pole
    Vec3 e = toEuler(q);
    expectInTurn(e);
    expectSameRotation(fromEuler(e), q);
  }
}

TEST(MathEuler, PolesGiveTheWholeTurnToY) {
  // At x = +90, Ry(y) Rx(90) Rz(z) only depends on y - z; at x = -90 on y + z. The read back puts
  // z at 0 and all of the turn into y.
  const struct {
    Vec3 authored;
    Vec3 readBack;
  } cases[] = {
      {{90, 30, 0}, {90, 30, 0}},    {{90, 30, 20}, {90, 10, 0}}, {{90, 0, 90}, {90, 270, 0}},
      {{-90, 30, 20}, {270, 50, 0}}, {{270, 0, 0}, {270, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "authored " << c.authored.x << "," << c.authored.y << "," << c.authored.z);
    Quat q = fromEuler(c.authored);
    Vec3 e = toEuler(q);
    expectInTurn(e);
    expectAngles(e, c.readBack, 1e-2f);
    expectSameRotation(fromEuler(e), q);
  }
}

// ---------------------------------------------------------------------------------------------
// Building rotations

TEST(MathRotation, AngleAxis) {
  expectSameRotation(angleAxis(90, kUp), fromEuler(0, 90, 0));
  expectSameRotation(angleAxis(90, Vec3(0, 5, 0)), fromEuler(0, 90, 0));  // length ignored
  expectSameRotation(angleAxis(30, kRight), fromEuler(30, 0, 0));
  expectSameRotation(angleAxis(-45, kForward), fromEuler(0, 0, -45));
  expectSameRotation(angleAxis(45, Vec3(0, 0, 0)), identityQuat());  // zero axis: no turn
  expectVec(angleAxis(180, kRight) * kUp, {0, -1, 0});
  // A third of a turn about the diagonal cycles the axes: x -> y -> z -> x.
  Quat third = angleAxis(120, Vec3(1, 1, 1));
  expectVec(third * kRight, kUp);
  expectVec(third * kUp, kForward);
  expectVec(third * kForward, kRight);
}

TEST(MathRotation, LookRotationPointsForwardExactlyAndUpAsNearAsItCan) {
  const struct {
    Vec3 forward;
    Vec3 up;
  } cases[] = {
      {{1, 0, 0}, kUp},        {{0, -1, 1}, kUp},         {{3, 4, -5}, kUp},
      {{0, 0, -2}, kUp},       {{1, 0, 0}, {0.3f, 2, 0}}, {{0, 0, 1}, {1, 1, 0}},
      {{0.2f, -1, 0.1f}, kUp}, {{1, 1, 1}, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    Quat q = lookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    Vec3 f = glm::normalize(c.forward);
    expectVec(q * kForward, f);
    // The nearest up to the hint is the hint with its forward part taken away.
    Vec3 wantUp = glm::normalize(c.up - glm::dot(c.up, f) * f);
    expectVec(q * kUp, wantUp);
    // Left-handed: right = up x forward.
    expectVec(q * kRight, glm::cross(wantUp, f));
  }
}

TEST(MathRotation, LookRotationKnownAnswersAndDegenerateCases) {
  expectSameRotation(lookRotation(kForward), identityQuat());
  expectSameRotation(lookRotation(kRight), fromEuler(0, 90, 0));
  expectSameRotation(lookRotation(Vec3(0, -1, 1)), fromEuler(45, 0, 0));  // nose down 45
  expectSameRotation(lookRotation(Vec3(0, 0, 0)), identityQuat());
  // Forward along the up hint: forward is still exact and the frame is a proper rotation.
  for (Vec3 f : {Vec3(0, 1, 0), Vec3(0, -3, 0)}) {
    Quat q = lookRotation(f, kUp);
    ASSERT_FALSE(std::isnan(q.w));
    expectVec(q * kForward, glm::normalize(f));
    EXPECT_NEAR(glm::dot(q * kUp, q * kForward), 0.0f, kEps);
    EXPECT_NEAR(glm::length(q * kUp), 1.0f, kEps);
  }
  Quat q = lookRotation(kRight, kRight);
  expectVec(q * kForward, kRight);
  // Nearly along the hint (a camera looking almost straight down): forward still exact.
  for (Vec3 f : {Vec3(1e-5f, 1, 0), Vec3(0, -1, 3e-6f), Vec3(2e-6f, 1, 2e-6f)}) {
    SCOPED_TRACE(testing::Message() << f.x << "," << f.y << "," << f.z);
    Quat nq = lookRotation(f, kUp);
    expectVec(nq * kForward, glm::normalize(f));
    EXPECT_NEAR(glm::dot(nq * kUp, nq * kForward), 0.0f, kEps);
  }
}

// ---------------------------------------------------------------------------------------------
// Interpolation

TEST(MathInterpolation, NlerpTakesTheShorterWayAndClampsTheFactor) {
  Quat a = identityQuat();
  Quat b = fromEuler(0, 90, 0);
  expectSameRotation(nlerp(a, b, 0.5f), fromEuler(0, 45, 0));
  // -b is the same rotation as b: the glide must still go the short way, through 45 degrees.
  expectSameRotation(nlerp(a, -b, 0.5f), fromEuler(0, 45, 0));
  // 10 -> 350 goes back through 0, not forward through 180.
  expectSameRotation(nlerp(fromEuler(0, 10, 0), fromEuler(0, 350, 0), 0.5f), identityQuat());
  const struct {
    float t;
    Quat want;
  } clampCases[] = {{0, a}, {-1, a}, {1, b}, {2.5f, b}};
  for (const auto& c : clampCases) {
    SCOPED_TRACE(c.t);
    expectSameRotation(nlerp(a, b, c.t), c.want);
    expectSameRotation(nlerp(a, -b, c.t), c.want);
  }
  EXPECT_NEAR(glm::length(nlerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST(MathInterpolation, SlerpTurnsAtAnEvenRate) {
  Quat a = identityQuat();
  Quat b = fromEuler(0, 90, 0);
  for (float t : {0.0f, 0.25f, 1.0f / 3.0f, 0.8f, 1.0f}) {
    SCOPED_TRACE(t);
    expectSameRotation(slerp(a, b, t), fromEuler(0, 90 * t, 0));
    expectSameRotation(slerp(a, -b, t), fromEuler(0, 90 * t, 0));
  }
  expectSameRotation(slerp(a, b, -1), a);
  expectSameRotation(slerp(a, b, 3), b);
  expectSameRotation(slerp(fromEuler(0, 10, 0), fromEuler(0, 350, 0), 0.5f), identityQuat());
  expectSameRotation(slerp(b, b, 0.5f), b);  // identical ends: no division by zero
  EXPECT_NEAR(angleBetween(a, slerp(a, b, 1.0f / 3.0f)), 30.0f, 1e-2f);
  EXPECT_NEAR(angleBetween(b, -b), 0.0f, 1e-2f);
}

// ---------------------------------------------------------------------------------------------
// Scalar and vector helpers

TEST(MathHelpers, MoveTowardsNeverOvershoots) {
  const struct {
    float from, to, maxDelta, want;
  } cases[] = {
      {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7},
      {5, 5, 1, 5},  {0, 1, 0, 0},    {-2, -3, 0.5f, -2.5f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(moveTowards(c.from, c.to, c.maxDelta), c.want);

  expectVec(moveTowards(Vec3(0, 0, 0), Vec3(3, 4, 0), 1), Vec3(0.6f, 0.8f, 0));
  EXPECT_EQ(moveTowards(Vec3(0, 0, 0), Vec3(3, 4, 0), 10), Vec3(3, 4, 0));  // lands exactly
  EXPECT_EQ(moveTowards(Vec3(1, 1, 1), Vec3(1, 1, 1), 0), Vec3(1, 1, 1));

  Vec3 target(2, -7, 5), p(0, 0, 0);
  float left = glm::length(target - p);
  for (int i = 0; i < 100 && p != target; ++i) {
    p = moveTowards(p, target, 0.37f);
    float now = glm::length(target - p);
    EXPECT_LE(now, left);
    EXPECT_GE(glm::dot(target - p, target), -1e-6f);  // still on the near side
    left = now;
  }
  EXPECT_EQ(p, target);
}

TEST(MathHelpers, ApproxEqualThresholdIsSquaredDistance1e10) {
  const Vec3 base(1, -2, 3);
  const struct {
    Vec3 offset;
    bool equal;
  } cases[] = {
      {{0, 0, 0}, true},
      {{0.9e-5f, 0, 0}, true},
      {{1.1e-5f, 0, 0}, false},
      {{0, 0, -0.9e-5f}, true},
      {{0.5e-5f, 0.5e-5f, 0.5e-5f}, true},   // 0.75e-10
      {{0.6e-5f, 0.6e-5f, 0.6e-5f}, false},  // 1.08e-10
      {{1, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z);
    EXPECT_EQ(approxEqual(base, base + c.offset), c.equal);
    EXPECT_EQ(approxEqual(base + c.offset, base), c.equal);
  }
}

TEST(MathHelpers, RepeatWrapsNegativeValuesUp) {
  const struct {
    float value, length, want;
  } cases[] = {
      {-10, 360, 350},  {370, 360, 10},  {720, 360, 0},      {-360, 360, 0},
      {-725, 360, 355}, {0.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}, {0, 360, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(repeat(c.value, c.length), c.want, 1e-4f);
  }
  // Just below zero wraps to just below the length, which float may round up to the length
  // itself; the result must still be inside [0, length).
  for (float tiny : {-1e-5f, -1e-6f, -1e-9f}) {
    float r = repeat(tiny, 360);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
  }
}

TEST(MathHelpers, ClampChecksTheLowerBoundFirst) {
  const struct {
    float value, lo, hi, want;
  } cases[] = {
      {5, 0, 10, 5},
      {-1, 0, 10, 0},
      {11, 0, 10, 10},
      {0, 0, 10, 0},
      // A joint authored with its limits the wrong way round: below lo gives lo, anything else
      // is above hi and gives hi.
      {5, 10, 0, 10},
      {-5, 10, 0, 10},
      {15, 10, 0, 0},
      {10, 10, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clamp(c.value, c.lo, c.hi), c.want) << c.value << " in " << c.lo << ".." << c.hi;
}
