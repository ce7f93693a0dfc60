// Where each scene's ground is flat and what is painted on it. The play areas follow the scenes:
// free mode's farm (assets/scenes/serbest.json), the lessons (level1..3.json), the crossing, and
// the career levels written by tools/make-levels.py, whose tracks, lanes, fields and yards are
// painted here where the level lays them out. Every level keeps the gravel yard it starts on.

#include "tools/make-models/Terrain.h"

namespace furrow::models {

namespace {

constexpr float kFar = 1000;  // a corridor that runs off the ground's edge, metres

const Area kStartYard{-8, 8, -8, 8};  // the 16 m gravel square every level starts on

GroundLayout farm() {
  GroundLayout g;
  g.name = g.shape = "farm";
  g.flat = {{-55, 50, -35, 72}, {-kFar, kFar, 22, 38}, {16, 32, -kFar, kFar}};
  g.ploughed = {{-37, -7, 39, 57}};
  g.gravel = {{-15, -8, -2, 14}, {-29, -21, 12, 21}};
  g.tracks = {{{0, 26}, {-11, 37}}, {{-8, 5}, {-14, 6}}, {{-11, 37}, {-11, 39}}};
  g.splatSize = 1024;
  return g;
}

// A career level: the tractor starts at the origin facing +z and plays up to 100 m ahead.
// The field to the north-east where the levels' crop rows grow.
const Area kCropField{13, 27, 42, 80};

GroundLayout career(const char* name, std::vector<Area> gravel, std::vector<Area> ploughed = {},
                    std::vector<Track> tracks = {}) {
  GroundLayout g;
  g.name = name;
  g.shape = "career";
  g.flat = {{-32, 32, -30, 104}};
  g.gravel = std::move(gravel);
  g.gravel.insert(g.gravel.begin(), kStartYard);
  g.ploughed = std::move(ploughed);
  g.ploughed.push_back(kCropField);
  g.tracks = std::move(tracks);
  g.heightField = false;
  return g;
}

GroundLayout traffic() {
  GroundLayout g = career("career05", {});
  g.shape = "career05";
  g.centre = Vec2(0, 40);
  g.flat = {
      {-40, 40, -30, 100}, {-12, 12, -kFar, kFar}, {-kFar, kFar, 27, 43}, {-kFar, kFar, 72, 88}};
  g.ploughed = {{11, 25, 7, 25}, {-31, -17, 85, 103}};
  return g;
}

GroundLayout lesson(const char* name, Area flat, std::vector<Area> fields) {
  GroundLayout g;
  g.name = g.shape = name;
  g.flat = {flat};
  g.gravel = {kStartYard};
  g.ploughed = std::move(fields);
  g.heightField = false;
  return g;
}

}  // namespace

const GroundLayout& farmLayout() {
  static const GroundLayout layout = farm();
  return layout;
}

std::vector<GroundLayout> groundLayouts() {
  std::vector<GroundLayout> out{farmLayout()};
  // The lessons' fields with their seedlings, then the crop rows' patches beside them.
  GroundLayout level1 =
      lesson("level1", {-50, 30, -30, 80}, {{-5, 5, 29, 47}, {9, 23, 29, 47}, {-21, -7, 39, 57}});
  level1.tracks = {{{0, 7}, {0, 28}, 2.5f}};
  out.push_back(level1);
  GroundLayout level2 = lesson("level2", {-55, 30, -30, 80},
                               {{-17, -7, 31, 53}, {7, 21, 35, 53}, {-37, -23, 39, 57}});
  level2.tracks = {{{0, 7}, {10, 20}, 2.5f}};
  out.push_back(level2);
  GroundLayout level3 = lesson("level3", {-55, 35, -30, 90}, {{7, 21, 29, 57}, {-31, -17, 33, 51}});
  level3.flat.push_back({-kFar, kFar, 54, 70});
  level3.flat.push_back({16, 32, -kFar, kFar});
  level3.tracks = {{{0, 7}, {-12, 22}, 2.5f}};
  out.push_back(level3);
  GroundLayout crossing;
  crossing.name = crossing.shape = "crossing";
  crossing.heightField = false;  // nothing rolls there: the free camera flies over it
  crossing.flat = {{-40, 40, -40, 45}, {-10, 10, -kFar, kFar}, {-kFar, kFar, -10, 10}};
  crossing.ploughed = {{7, 21, -31, -13}, {11, 25, 19, 37}};
  out.push_back(crossing);
  out.push_back(career("career01", {}, {}, {{{0, 7}, {0, 76}, 3.5f}}));
  out.push_back(career("career02", {}, {}, {{{0, 7}, {1.5f, 20}, 2.5f}}));
  out.push_back(career("career03", {}, {{-9, 7, 15, 75}}));
  out.push_back(career("career04", {{-3, 3, 5, 35}}));
  out.push_back(traffic());
  out.push_back(career("career06", {{-3, 3, 4, 40}}));
  out.push_back(career("career07", {{-5, 5, -21, 5}}));
  out.push_back(career("career08", {{-6, 6, 24, 36}}, {},
                       {{{0, 7}, {0, 24}, 2.5f}, {{6, 36}, {6, 84}, 2.5f}}));
  out.push_back(career("career09", {{-11, -3, 18, 30}}, {}, {{{0, 7}, {0, 40}, 2.5f}}));
  out.push_back(career("career10", {{-5, 5, -10, 6}}));
  out.push_back(career("career11", {}, {}, {{{0, 7}, {0, 60}, 3.0f}}));
  out.push_back(career("career12", {{-3, 3, 4, 40}}));
  return out;
}

}  // namespace furrow::models
