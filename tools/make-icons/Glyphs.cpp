/*
 * Builds the game's icons in memory as pictures drawn from simple geometric shapes. Small helpers
 * turn points and combine circles, bars, arcs and polygons into shapes; glyphs() pairs an icon
 * name with a function that draws it, and gameIcons() runs those functions, paints the results
 * white and then adds the two coloured stars and the blank plates. Glyph coordinates are written
 * out for a square 128 pixels wide with y growing downward, so a smaller y is higher and a growing
 * angle turns clockwise. Nothing is shared or kept between drawings.
 */
#include "tools/make-icons/Glyphs.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace furrow::icons {

namespace {

constexpr Colour kWhite{1, 1, 1, 1};
constexpr float kStroke = 12;  // pixels, the usual line width of a glyph
constexpr float kPi = std::numbers::pi_v<float>;

// A positive angle turns clockwise, because y grows downward. For example, {64, 24} turned by 90
// about {64, 64} has dx = 0 and dy = -40, which gives {104, 64}: the top point moves to the right.
Point turned(Point p, Point about, float angleDeg) {
  const float a = angleDeg * kPi / 180, c = std::cos(a), s = std::sin(a);
  const float dx = p.x - about.x, dy = p.y - about.y;
  return {about.x + c * dx - s * dy, about.y + s * dx + c * dy};
}

// Works on its own copy, so the caller's points stay as they were, and the order of the points is
// kept, which polylines and polygons depend on.
std::vector<Point> turned(std::vector<Point> pts, Point about, float angleDeg) {
  for (Point& p : pts) p = turned(p, about, angleDeg);
  return pts;
}

// Reflects left to right about the picture's vertical middle: an x of 76 becomes 52 in a 128-pixel
// icon. The order of the points stays, so a closed outline would come out running the other way
// round.
std::vector<Point> mirrored(std::vector<Point> pts) {
  for (Point& p : pts) p.x = kIconSize - p.x;
  return pts;
}

// A filled triangle pointing from its base towards `tip`, `length` long and `width` across.
Shape arrowHead(Point tip, float dirX, float dirY, float length, float width) {
  // The direction may have any length but not zero, since it is divided by its own length here.
  // That lets arrow() pass its raw difference between two points.
  const float n = std::sqrt(dirX * dirX + dirY * dirY);
  dirX /= n;
  dirY /= n;
  const Point base{tip.x - dirX * length, tip.y - dirY * length};
  // The direction turned by a quarter and scaled to half the width; adding and subtracting it from
  // the base gives the two back corners.
  const float px = -dirY * width / 2, py = dirX * width / 2;
  const float r = 2.5f;  // corner rounding, pixels
  // The point is drawn back by 5 pixels along the direction before the outline is rounded; the
  // base corners are not moved.
  const Point t{tip.x - dirX * r * 2, tip.y - dirY * r * 2};
  return rounded(polygon({t, {base.x + px, base.y + py}, {base.x - px, base.y - py}}), r);
}

// A straight arrow from `from` to `to`.
Shape arrow(Point from, Point to, float width = 10) {
  // The two ends must differ, because the neck is found by dividing by the distance between them.
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float len = std::sqrt(dx * dx + dy * dy), head = width * 2.2f;
  // The shaft ends inside the head: far enough in to leave no gap, but short of the tip so that
  // its blunt end does not cover the point. With width 10 the head is 22 long and the shaft stops
  // 17.6 before `to`, an overlap of 4.4.
  const Point neck{to.x - dx / len * head * 0.8f, to.y - dy / len * head * 0.8f};
  return unite(segment(from, neck, width), arrowHead(to, dx, dy, head, width * 2.6f));
}

// The small up or down arrow in the top-right corner that the paired controls carry.
Shape cornerArrow(bool up) {
  return up ? arrow({108, 58}, {108, 14}) : arrow({108, 14}, {108, 58});
}

// A curved arrow along a circle from `fromDeg` to `toDeg` (clockwise on screen), head at `toDeg`.
Shape curvedArrow(Point c, float r, float fromDeg, float toDeg, float width = 10) {
  // The order of the two angles picks the way round: rising runs clockwise, falling runs
  // anticlockwise. "restart" goes from 240 to -60, so it runs anticlockwise over 300 degrees.
  const float dir = toDeg > fromDeg ? 1.0f : -1.0f;
  // Turns a length along the circle into degrees. The length is 1.8 widths while the head is 2.2
  // widths long, so the arc runs on a little under the head's base. For width 13 and radius 34
  // this is about 39 degrees, and the arc of "restart" stops near -21 instead of -60.
  const float headDeg = width * 1.8f / r * 180 / kPi;  // how much of the circle the head takes
  const float neckDeg = toDeg - dir * headDeg;
  // Sorted so that arc() gets the smaller angle first whichever way the arrow runs.
  const float lo = std::min(fromDeg, neckDeg), hi = std::max(fromDeg, neckDeg);
  const float a = toDeg * kPi / 180;
  const Point tip{c.x + r * std::cos(a), c.y + r * std::sin(a)};
  // The circle's tangent at the tip, flipped for anticlockwise arrows. At 0 degrees running
  // clockwise it is {0, 1}, straight down.
  const float tx = -std::sin(a) * dir, ty = std::cos(a) * dir;
  return unite(arc(c, r, width, lo, hi), arrowHead(tip, tx, ty, width * 2.2f, width * 2.6f));
}

// Ten corners 36 degrees apart, taken alternately from the outer and inner radius. Starting at -90
// puts the first point straight up: for "rate" it is {64, 20}, 48 above the centre.
Shape star(Point c, float outer, float inner) {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = (-90 + i * 36) * kPi / 180, r = i % 2 == 0 ? outer : inner;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(pts);
}

// A small tractor seen from the side, facing right; the paired hitch controls add to it.
Shape tractorSide() {
  // Each hole is cut from its own part before the parts are joined, so a part laid over a hole
  // would fill it again. The body's lower edge at y = 84 just meets the top of the rear wheel's
  // hole (92 - 8), so lowering the body would start to close it.
  return unite({
      subtract(circle({44, 92}, 22), circle({44, 92}, 8)),
      subtract(circle({94, 100}, 13), circle({94, 100}, 4.5f)), roundRect({34, 64}, {104, 84}, 6),
      subtract(roundRect({32, 34}, {62, 68}, 5), roundRect({39, 41}, {55, 60}, 2)),
      segment({76, 64}, {76, 50}, 6),  // exhaust
  });
}

// An arm of two pieces with a joint between, for the backhoe controls.
Shape jointedArm(const std::vector<Point>& pts) {
  // Needs at least two points, as the first two get a pin hole. The discs have radius 9 against a
  // half stroke of 6, so the joints stand out by 3 pixels.
  std::vector<Shape> parts{polyline(pts, kStroke)};
  for (const Point& p : pts) parts.push_back(circle(p, 9));
  // The holes are cut last so that they pass through both the arm and the discs.
  return subtract(unite(parts), unite(circle(pts[1], 3.5f), circle(pts[0], 3.5f)));
}

Shape gear() {
  std::vector<Shape> teeth{circle({64, 64}, 34)};
  // Every tooth is the top one carried round the centre and turned by the same angle, so that it
  // keeps pointing outward. Its centre lies 40 from the middle, 6 beyond the edge of the disc.
  for (int i = 0; i < 8; ++i)
    teeth.push_back(turnedRect(turned({64, 24}, {64, 64}, i * 45.0f), {9, 10}, 3, i * 45.0f));
  return subtract(unite(teeth), circle({64, 64}, 14));
}

// The roof's lower edge at y = 60 overlaps the walls, which begin at 54, so no seam shows. The
// door is cut from the joined shape and reaches the bottom edge, leaving it open below.
Shape house() {
  return subtract(unite(rounded(polygon({{64, 24}, {104, 60}, {24, 60}}), 3),
                        roundRect({34, 54}, {94, 104}, 5)),
                  roundRect({56, 74}, {72, 104}, 3));
}

Shape box(bool open) {
  const Shape body = subtract(roundRect({22, 62}, {90, 106}, 6), roundRect({30, 70}, {82, 98}, 3));
  // The open lid turns about its left end at {22, 54}, so the right end rises. Its centre moves
  // from {56, 54} to about {48, 32}, and the rectangle is given the same -40 degrees to lie along
  // that line.
  const Shape lid = open ? turnedRect(turned({56, 54}, {22, 54}, -40), {36, 5}, 4, -40)
                         : roundRect({18, 49}, {94, 59}, 4);
  return unite(body, lid);
}

Shape pedal(Point min, Point max) {
  std::vector<Shape> ribs;
  const float h = max.y - min.y;
  // Ribs at a quarter, half and three quarters of the height: for "pedal_gas", 96 high from y =
  // 16, they lie at 40, 64 and 88. They are inset 10 on both sides, so a pedal must be wider than
  // 20.
  for (int i = 1; i <= 3; ++i) {
    const float y = min.y + h * i / 4;
    ribs.push_back(roundRect({min.x + 10, y - 3}, {max.x - 10, y + 3}, 3));
  }
  return subtract(roundRect(min, max, 12), unite(ribs));
}

Shape forks(float tiltDeg) {
  // The corner where upright and tines meet stays put, and the tilt arrows in glyphs() are centred
  // on the same point. A negative tilt raises the tines: -14 lifts their end from y = 96 to about
  // 82, and 8 lowers it to about 104.
  const Point pivot{40, 96};
  return unite(polyline(turned({{40, 24}, {40, 96}, {96, 96}}, pivot, tiltDeg), kStroke),
               segment(turned({40, 70}, pivot, tiltDeg), turned({20, 70}, pivot, tiltDeg), 8));
}

Shape tipper(bool up) {
  // The bed turns about {28, 78} at its lower left, so the right end rises while the wheel and the
  // post stay where they are.
  const float angle = up ? -22.0f : 0.0f;
  return unite({turnedRect(turned({60, 66}, {28, 78}, angle), {34, 12}, 4, angle),
                subtract(circle({58, 96}, 13), circle({58, 96}, 4.5f)),
                segment({28, 78}, {28, 90}, 8)});
}

using Draw = std::function<Shape()>;

// Name and drawing of every white glyph.
std::vector<std::pair<std::string, Draw>> glyphs() {
  // The order here is the order in which gameIcons() returns the white icons. The drawings are
  // functions, so building this table draws nothing yet.
  return {
      {"pause",
       [] {
         return unite(roundRect({36, 28}, {56, 100}, 6), roundRect({72, 28}, {92, 100}, 6));
       }},
      {"play",
       [] {
         return rounded(polygon({{46, 34}, {46, 94}, {96, 64}}), 6);
       }},
      {"restart",
       [] {
         return curvedArrow({64, 66}, 34, 240, -60, 13);
       }},
      {"home", house},
      {"levels",
       [] {
         return unite({roundRect({24, 24}, {58, 58}, 8), roundRect({70, 24}, {104, 58}, 8),
                       roundRect({24, 70}, {58, 104}, 8), roundRect({70, 70}, {104, 104}, 8)});
       }},
      {"next",
       [] {
         return unite(rounded(polygon({{34, 36}, {34, 92}, {78, 64}}), 5),
                      roundRect({82, 32}, {96, 96}, 5));
       }},
      {"settings", gear},
      {"help",
       [] {
         // The hook starts at the left, passes over the top and ends at 400, that is 40 degrees,
         // near {79, 61}. The stem starts at that very point, so changing the arc's radius or end
         // means moving the stem too.
         return unite({arc({64, 48}, 20, 13, 180, 400),
                       polyline({{79, 61}, {64, 72}, {64, 80}}, 13), circle({64, 100}, 8)});
       }},
      {"close",
       [] {
         return unite(segment({36, 36}, {92, 92}, 15), segment({92, 36}, {36, 92}, 15));
       }},
      {"engine",
       [] {
         return unite({roundRect({30, 46}, {94, 96}, 6), roundRect({44, 32}, {80, 48}, 3),
                       roundRect({16, 58}, {32, 84}, 3), roundRect({92, 54}, {110, 88}, 4),
                       segment({52, 28}, {72, 28}, 6)});
       }},
      {"brake",
       [] {
         // The right-hand arc is written -40 to 40 rather than 320 to 40, which keeps the start
         // below the end as it crosses zero.
         return unite({ring({64, 64}, 26, 11), arc({64, 64}, 44, 9, 140, 220),
                       arc({64, 64}, 44, 9, -40, 40), segment({64, 50}, {64, 66}, 9),
                       circle({64, 76}, 5)});
       }},
      {"boost",
       [] {
         return rounded(
             polygon({{76, 14}, {34, 72}, {60, 72}, {50, 114}, {94, 52}, {68, 52}, {84, 14}}), 2);
       }},
      {"horn",
       [] {
         return unite(
             {rounded(polygon({{26, 58}, {56, 58}, {84, 34}, {84, 94}, {56, 70}, {26, 70}}), 3),
              circle({22, 64}, 12), segment({96, 50}, {112, 40}, 8),
              segment({98, 64}, {116, 64}, 8), segment({96, 78}, {112, 88}, 8)});
       }},
      {"lights",
       [] {
         // The rectangle keeps the part of the disc left of x = 58, giving the lamp a flat front
         // that the bar then covers.
         return unite({intersect(circle({56, 64}, 32), roundRect({0, 0}, {58, 128}, 0)),
                       roundRect({50, 32}, {62, 96}, 4), segment({74, 42}, {106, 36}, 9),
                       segment({74, 64}, {106, 64}, 9), segment({74, 86}, {106, 92}, 9)});
       }},
      {"pedal_gas",
       [] {
         return pedal({44, 16}, {84, 112});
       }},
      {"pedal_brake",
       [] {
         return pedal({20, 38}, {108, 98});
       }},
      {"steer_left",
       [] {
         return arrow({106, 64}, {18, 64}, 20);
       }},
      {"steer_right",
       [] {
         return arrow({22, 64}, {110, 64}, 20);
       }},
      {"steering_wheel",
       [] {
         return unite({ring({64, 64}, 42, 13), circle({64, 64}, 13),
                       segment({22, 60}, {106, 60}, 11), segment({64, 64}, {64, 104}, 11)});
       }},
      {"camera",
       [] {
         // The lens hole is cut before the inner disc is added, or the cut would remove the disc
         // as well.
         return unite(
             subtract(unite(roundRect({16, 40}, {112, 102}, 12), roundRect({42, 28}, {76, 46}, 5)),
                      circle({64, 72}, 22)),
             circle({64, 72}, 13));
       }},
      {"view",
       [] {
         // Two equal circles, one centred low and one high, overlap in an eye shape: it reaches
         // from y = 94.6 - 58.6 = 36 to 33.4 + 58.6 = 92, with corners near x = 14 and 114.
         return unite(subtract(intersect(circle({64, 94.6f}, 58.6f), circle({64, 33.4f}, 58.6f)),
                               circle({64, 64}, 21)),
                      circle({64, 64}, 12));
       }},
      {"recover",
       [] {
         return unite({turnedRect({58, 86}, {30, 14}, 5, -25),
                       subtract(circle({40, 102}, 10), circle({40, 102}, 3.5f)),
                       curvedArrow({64, 70}, 44, 200, 320, 10)});
       }},
      {"lift_up",
       [] {
         return unite(
             {tractorSide(), segment({14, 78}, {34, 78}, 8), arrow({16, 60}, {16, 18}, 9)});
       }},
      {"lift_down",
       [] {
         return unite(
             {tractorSide(), segment({14, 78}, {34, 78}, 8), arrow({16, 18}, {16, 60}, 9)});
       }},
      {"front_lift_up",
       [] {
         return unite(
             {tractorSide(), segment({100, 76}, {120, 76}, 8), arrow({114, 60}, {114, 18}, 9)});
       }},
      {"front_lift_down",
       [] {
         return unite(
             {tractorSide(), segment({100, 76}, {120, 76}, 8), arrow({114, 18}, {114, 58}, 9)});
       }},
      {"loader_up",
       [] {
         return unite({polyline({{16, 108}, {40, 66}, {62, 50}}, kStroke), circle({16, 108}, 9),
                       rounded(polygon({{58, 38}, {80, 34}, {82, 66}, {60, 62}}), 3),
                       cornerArrow(true)});
       }},
      {"loader_down",
       [] {
         return unite({polyline({{18, 70}, {52, 86}, {78, 98}}, kStroke), circle({18, 70}, 9),
                       rounded(polygon({{70, 88}, {96, 84}, {98, 112}, {72, 112}}), 3),
                       cornerArrow(false)});
       }},
      {"plate_up",
       [] {
         // The arc's centre lies to the right of the blade, so the blade bulges left, to x = 104 -
         // 46 = 58, where the bar meets it.
         return unite(
             {arc({104, 78}, 46, 14, 130, 230), segment({60, 78}, {96, 78}, 9), cornerArrow(true)});
       }},
      {"plate_down",
       [] {
         return unite({arc({104, 78}, 46, 14, 130, 230), segment({60, 78}, {96, 78}, 9),
                       cornerArrow(false)});
       }},
      {"fork_tilt_up",
       [] {
         return unite(forks(-14), curvedArrow({40, 96}, 70, -10, -38, 9));
       }},
      {"fork_tilt_down",
       [] {
         return unite(forks(8), curvedArrow({40, 96}, 70, -34, -4, 9));
       }},
      {"tool_pick",
       [] {
         // The arc runs clockwise from the top round to 165 degrees, ending near {43, 80}. The
         // head's base, 16 behind its tip along the given direction, falls on about the same
         // point, so the two must be moved together.
         return unite({segment({64, 14}, {64, 50}, 10), roundRect({50, 12}, {78, 22}, 4),
                       arc({64, 74}, 22, kStroke, -90, 165),
                       arrowHead({40, 64}, -0.2f, -1, 16, 22)});
       }},
      {"tip_up", [] { return unite(tipper(true), cornerArrow(true)); }},
      {"tip_down", [] { return unite(tipper(false), cornerArrow(false)); }},
      {"lid_open", [] { return unite(box(true), cornerArrow(true)); }},
      {"lid_close", [] { return unite(box(false), cornerArrow(false)); }},
      {"arm_left",
       [] {
         return unite(jointedArm({{76, 108}, {76, 62}, {44, 44}}),
                      curvedArrow({76, 108}, 82, 285, 235, 9));
       }},
      {"arm_right",
       [] {
         // The mirror image of "arm_left" with the arrow mirrored by hand: its centre is 128 - 76
         // = 52 and its angles are 540 minus the originals, so 285 to 235 becomes 255 to 305. A
         // change to one arm has to be repeated here.
         return unite(jointedArm(mirrored({{76, 108}, {76, 62}, {44, 44}})),
                      curvedArrow({52, 108}, 82, 255, 305, 9));
       }},
      {"joint_up",
       [] {
         return unite(jointedArm({{20, 104}, {56, 68}, {86, 88}}), cornerArrow(true));
       }},
      {"joint_down",
       [] {
         return unite(jointedArm({{20, 104}, {56, 68}, {86, 100}}), cornerArrow(false));
       }},
      {"select_next",
       [] {
         return unite(ring({64, 64}, 46, 9), polyline({{54, 38}, {80, 64}, {54, 90}}, 14));
       }},
      {"select_prev",
       [] {
         return unite(ring({64, 64}, 46, 9), polyline({{74, 38}, {48, 64}, {74, 90}}, 14));
       }},
      {"map",
       [] {
         return subtract(rounded(polygon({{20, 34},
                                          {48, 24},
                                          {80, 34},
                                          {108, 24},
                                          {108, 94},
                                          {80, 104},
                                          {48, 94},
                                          {20, 104}}),
                                 3),
                         unite(segment({48, 30}, {48, 92}, 4), segment({80, 38}, {80, 100}, 4)));
       }},
      {"rate",
       [] {
         return rounded(star({64, 68}, 48, 21), 4);
       }},
      {"sound",
       [] {
         return unite({roundRect({18, 50}, {40, 78}, 3),
                       rounded(polygon({{38, 52}, {64, 30}, {64, 98}, {38, 76}}), 3),
                       arc({64, 64}, 22, 9, -45, 45), arc({64, 64}, 40, 9, -45, 45)});
       }},
      {"music",
       [] {
         return unite({turnedRect({40, 96}, {15, 11}, 10, -20),
                       turnedRect({88, 86}, {15, 11}, 10, -20), segment({52, 92}, {52, 30}, 8),
                       segment({100, 82}, {100, 20}, 8),
                       rounded(polygon({{52, 28}, {100, 18}, {100, 32}, {52, 42}}), 2)});
       }},
      {"lock",
       [] {
         // The half circle ends at x = 42 and 86, and the two straight pieces carry it down to y =
         // 62, past the body's top edge at 58, so the shackle joins the body.
         return unite(
             arc({64, 52}, 22, 12, 180, 360) /* shackle */,
             unite({segment({42, 52}, {42, 62}, 12), segment({86, 52}, {86, 62}, 12),
                    subtract(roundRect({28, 58}, {100, 110}, 12),
                             unite(circle({64, 80}, 8), roundRect({60, 80}, {68, 96}, 3)))}));
       }},
      {"tick",
       [] {
         return polyline({{28, 66}, {54, 92}, {102, 38}}, 18);
       }},
  };
}

Picture whiteGlyph(const Shape& shape) {
  Picture p(kIconSize);
  p.paint(shape, kWhite);
  return p;
}

// A coloured star with a darker rim, for the level and rating stars.
Picture colouredStar(Colour rim, Colour fill) {
  Picture p(kIconSize);
  const Shape s = rounded(star({64, 68}, 52, 23), 5);
  p.paint(s, rim);
  // Painted second, over the rim colour. The negative amount draws the outline inward, which
  // leaves a band of the rim showing around the fill.
  p.paint(rounded(s, -7), fill);
  return p;
}

// A rounded white rectangle filling the picture, for panels and button faces stretched to
// about its shape; `shade` darkens its lower part for a raised look.
Picture plate(int width, int height, float cornerRadius, bool shade) {
  Picture p(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // A margin of 2 pixels is left on all four sides, which also limits the corner radius to half of
  // what remains.
  const Shape s = roundRect({2, 2}, {w - 2, h - 2}, cornerRadius);
  p.paint(s, kWhite);
  // Cutting the band with the plate's own shape keeps the grey inside the rounded corners. On a
  // plate 128 high it starts at y = 96.
  if (shade) p.paint(intersect(s, roundRect({0, h * 0.75f}, {w, h}, 0)), {0.86f, 0.86f, 0.86f, 1});
  return p;
}

}  // namespace

std::vector<Icon> gameIcons() {
  std::vector<Icon> icons;
  // A glyph's name gets the "icon_" prefix here, so "pause" becomes "icon_pause"; the names added
  // below are written out in full.
  for (auto& [name, draw] : glyphs()) icons.push_back({"icon_" + name, whiteGlyph(draw())});
  icons.push_back(
      {"icon_star_full", colouredStar({0.85f, 0.55f, 0.05f, 1}, {1.0f, 0.80f, 0.16f, 1})});
  icons.push_back(
      {"icon_star_empty", colouredStar({0.42f, 0.44f, 0.48f, 1}, {0.66f, 0.68f, 0.72f, 1})});
  icons.push_back({"icon_panel", plate(kIconSize, kIconSize, 28, false)});
  icons.push_back({"icon_button", plate(kIconSize, kIconSize, 36, true)});
  // Faces in the shapes the screens use, so that stretching keeps the corners round.
  icons.push_back({"plate_panel", plate(512, 512, 40, false)});
  icons.push_back({"plate_wide", plate(576, 96, 30, false)});
  icons.push_back({"plate_button", plate(256, 96, 30, false)});
  // A radius of 126 is half of the 252 pixels left inside the margins, so this plate is a full
  // circle.
  icons.push_back({"plate_round", plate(256, 256, 126, false)});
  return icons;
}

}  // namespace furrow::icons
