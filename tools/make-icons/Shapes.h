#pragma once
// Shapes as signed distance fields in pixels (negative inside), so the painter can give every
// edge the same soft, anti-aliased falloff whatever the shape, and shapes combine by min/max.

#include <functional>
#include <vector>

namespace furrow::icons {

struct Point {
  float x = 0;  // pixels from the left
  float y = 0;  // pixels from the top
};

// Distance from a point to the shape's edge in pixels; negative inside.
using Shape = std::function<float(Point)>;

Shape circle(Point centre, float radius);
// A stroke along a circle, `width` thick, from angle `fromDeg` to `toDeg` (degrees, 0 to the
// right, counting clockwise on screen as y grows down), ends rounded.
Shape arc(Point centre, float radius, float width, float fromDeg, float toDeg);
Shape ring(Point centre, float radius, float width);
Shape roundRect(Point min, Point max, float cornerRadius);
// A rounded rectangle of half extents `half` turned by `angleDeg` about its centre.
Shape turnedRect(Point centre, Point half, float cornerRadius, float angleDeg);
// A line from a to b, `width` thick, ends rounded.
Shape segment(Point a, Point b, float width);
// A stroke through the points in order, ends and joints rounded.
Shape polyline(const std::vector<Point>& points, float width);
// A filled polygon, any winding, not self-crossing.
Shape polygon(const std::vector<Point>& corners);
// The polygon with its corners rounded by `radius` (it grows by it; shrink the corners first).
Shape rounded(Shape shape, float radius);

Shape unite(Shape a, Shape b);
Shape unite(const std::vector<Shape>& shapes);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);

}  // namespace furrow::icons
