#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace furrow {

Quat angleAxis(float degrees, Vec3 axis) {
  float len = glm::length(axis);
  if (len < 1e-12f) return identityQuat();
  return glm::angleAxis(degrees * kDegToRad, axis / len);
}

Quat fromEuler(Vec3 d) {
  Quat qy = angleAxis(d.y, Vec3(0, 1, 0));
  Quat qx = angleAxis(d.x, Vec3(1, 0, 0));
  Quat qz = angleAxis(d.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

static float wrap360(float degrees) {
  float r = repeat(degrees, 360.0f);
  // Rounding can land exactly on 360; keep the promise of [0, 360).
  return r >= 360.0f ? 0.0f : r;
}

Vec3 toEuler(Quat q) {
  q = glm::normalize(q);
  // Columns of R = Ry * Rx * Rz give: m12 = -sin(x), m02 = cos(x) sin(y), m22 = cos(x) cos(y),
  // m10 = cos(x) sin(z), m11 = cos(x) cos(z)  (row, column).
  glm::mat3 m = glm::mat3_cast(q);  // glm is column-major: m[col][row]
  float sinX = -m[2][1];
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x, y, z;
  if (std::fabs(sinX) > 0.99999f) {
    // Gimbal lock: y and z turn about the same axis; give it all to y.
    x = std::copysign(90.0f, sinX);
    z = 0.0f;
    y = std::atan2(-m[0][2], m[0][0]) * kRadToDeg;
  } else {
    x = std::asin(sinX) * kRadToDeg;
    y = std::atan2(m[2][0], m[2][2]) * kRadToDeg;
    z = std::atan2(m[0][1], m[1][1]) * kRadToDeg;
  }
  return Vec3(wrap360(x), wrap360(y), wrap360(z));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-9f) return identityQuat();
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);  // left-handed: right = up x forward
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to the hint: any up perpendicular to forward will do.
    Vec3 alt = std::fabs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    if (std::fabs(glm::dot(alt, f)) > 0.9f) alt = Vec3(1, 0, 0);
    r = glm::cross(alt, f);
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: local x, y, z in world space
  return glm::normalize(glm::quat_cast(m));
}

Quat nlerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(a, b) < 0.0f) b = -b;
  Quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
         a.z + (b.z - a.z) * t);
  float len = glm::length(r);
  return len < 1e-12f ? b : r / len;
}

Quat slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

float angleBetween(Quat a, Quat b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 delta = target - current;
  float dist = glm::length(delta);
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + delta / dist * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

bool approxEqual(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

float repeat(float value, float length) {
  float r = std::fmod(value, length);
  if (r < 0.0f) r += length;
  // A value just below zero lands a hair below `length`, which float rounds to `length`.
  return r >= length ? 0.0f : r;
}

float clamp(float value, float lo, float hi) {
  // Lower bound first, so lo > hi yields lo below lo and hi otherwise.
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

}  // namespace furrow
