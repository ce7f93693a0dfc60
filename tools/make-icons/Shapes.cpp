/*
 * Builds each shape as a closure that returns a point's signed distance when called. The closures
 * capture by value, point lists and nested shapes included, so a shape can outlive its arguments.
 * Strokes measure the distance to a centre line and take off half the width; combinations take the
 * min or max of their parts.
 */
#include "tools/make-icons/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace furrow::icons {

namespace {

float length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

float segmentDistance(Point p, Point a, Point b) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float apx = p.x - a.x, apy = p.y - a.y;
  const float len2 = abx * abx + aby * aby;
  // Clamping keeps the nearest point between the ends, which rounds a stroke's caps; a zero-length
  // segment counts as the point a.
  const float t = len2 > 0 ? std::clamp((apx * abx + apy * aby) / len2, 0.0f, 1.0f) : 0.0f;
  return length(apx - t * abx, apy - t * aby);
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Shape circle(Point c, float r) {
  return [=](Point p) { return length(p.x - c.x, p.y - c.y) - r; };
}

Shape ring(Point c, float r, float width) {
  return [=](Point p) { return std::abs(length(p.x - c.x, p.y - c.y) - r) - width / 2; };
}

Shape arc(Point c, float r, float width, float fromDeg, float toDeg) {
  const float a0 = fromDeg * kDegToRad, a1 = toDeg * kDegToRad;
  const Point e0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
  const Point e1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
  return [=](Point p) {
    float a = std::atan2(p.y - c.y, p.x - c.x);
    const float twoPi = 2 * std::numbers::pi_v<float>;
    // Angle past the start, wrapped to one positive turn so a sweep may cross the atan2 seam: from
    // 300 to 420 degrees, a point at 10 gives -290, then 70, within the 120. With toDeg below
    // fromDeg only the end caps remain.
    float rel = std::fmod(a - a0, twoPi);
    if (rel < 0) rel += twoPi;
    if (rel <= a1 - a0) return std::abs(length(p.x - c.x, p.y - c.y) - r) - width / 2;
    const float d0 = length(p.x - e0.x, p.y - e0.y), d1 = length(p.x - e1.x, p.y - e1.y);
    return std::min(d0, d1) - width / 2;
  };
}

Shape roundRect(Point mn, Point mx, float cr) {
  const Point c{(mn.x + mx.x) / 2, (mn.y + mx.y) / 2};
  const Point half{(mx.x - mn.x) / 2, (mx.y - mn.y) / 2};
  return turnedRect(c, half, cr, 0);
}

Shape turnedRect(Point c, Point half, float cr, float angleDeg) {
  const float cs = std::cos(angleDeg * kDegToRad), sn = std::sin(angleDeg * kDegToRad);
  return [=](Point p) {
    const float dx = p.x - c.x, dy = p.y - c.y;
    const float lx = std::abs(cs * dx + sn * dy), ly = std::abs(-sn * dx + cs * dy);
    // Offsets from an inner box shrunk by cr, so cr must not exceed either half extent. With half
    // 10 x 10 and cr 4, a point 9 right of the centre gives qx 3, qy -6 and distance -1.
    const float qx = lx - (half.x - cr), qy = ly - (half.y - cr);
    return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - cr;
  };
}

Shape segment(Point a, Point b, float width) {
  return [=](Point p) { return segmentDistance(p, a, b) - width / 2; };
}

Shape polyline(const std::vector<Point>& pts, float width) {
  return [=](Point p) {
    float d = 1e9f;
    for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, segmentDistance(p, pts[i - 1], pts[i]));
    return d - width / 2;
  };
}

Shape polygon(const std::vector<Point>& pts) {
  return [=](Point p) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      d = std::min(d, segmentDistance(p, pts[j], pts[i]));
      const Point a = pts[j], b = pts[i];
      // Even-odd test: a ray toward +x flips the state at each edge it crosses. The first
      // condition rules out level edges, so the division never meets zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

Shape rounded(Shape s, float radius) {
  return [=](Point p) { return s(p) - radius; };
}

Shape unite(Shape a, Shape b) {
  return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape unite(const std::vector<Shape>& shapes) {
  return [=](Point p) {
    float d = 1e9f;
    for (const Shape& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Shape subtract(Shape from, Shape cut) {
  // Negating cut swaps its inside and outside, so max keeps what is in from but not in cut.
  return [=](Point p) { return std::max(from(p), -cut(p)); };
}

Shape intersect(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), b(p)); };
}

}  // namespace furrow::icons
