// The tractor's three-point linkage, each part drawn in the frame of the prefab node that shows
// it (tractor.json): the rear lower links and the front lift's arms (a forged bar between two
// eyes with their pins) and the rear top link (a turnbuckle). The nodes are the links' old
// boxes, centred on the link, which runs along z; their pivots are the nodes above them.

#include "tools/make-models/Recipes.h"

namespace furrow::models {

namespace {

using namespace palette;

// A pin or eye across the link, along x.
void crossPin(Mesh& m, float z, float radius, float length, int segments) {
  m.cylinder(at({0, 0, z}, kZ, 90), radius, length, segments);
}

// A lower link `length` m long, eye centre to eye centre plus the eyes' rims: a flat bar in the
// paint (slot 0) with an eye at each end, and the steel pins through them (slot 1).
Mesh lowerLink(float length) {
  Mesh m;
  const float eye = length * 0.5f - 0.06f;  // eye centres either side of the middle
  m.useSlot(0);
  m.box(at({0, 0, 0}), {0.045f, 0.075f, 2 * eye}, 0.012f);
  for (float z : {-eye, eye}) crossPin(m, z, 0.06f, 0.06f, 12);
  m.useSlot(1);
  for (float z : {-eye, eye}) crossPin(m, z, 0.024f, 0.13f, 8);
  return m;
}

// The top link, 0.6 m: a turnbuckle barrel with its handle between two threaded rods ending in
// eyes with their pins, all steel: one draw.
Mesh topLink() {
  Mesh m;
  const float eye = 0.25f;
  m.useSlot(0);
  m.cylinder(at({0, 0, 0}, kX, 90), 0.038f, 0.24f, 10);
  m.cylinder(at({0, 0, 0}, kX, 90), 0.022f, 2 * eye - 0.06f, 8, false);
  for (float z : {-eye, eye}) crossPin(m, z, 0.045f, 0.05f, 10);
  for (float z : {-eye, eye}) crossPin(m, z, 0.018f, 0.11f, 6);
  m.cylinder(at({0.1f, 0, 0.05f}, kZ, 90), 0.012f, 0.2f, 6);  // the turning handle
  return m;
}

}  // namespace

std::vector<Model> linkageModels() {
  std::vector<Model> out;
  out.push_back(single("lower_link.glb", {paint, steel}, "Link", lowerLink(0.7f)));
  out.push_back(single("front_lift_arm.glb", {paint, steel}, "Arm", lowerLink(0.6f)));
  out.push_back(single("top_link.glb", {steel}, "Link", topLink()));
  return out;
}

}  // namespace furrow::models
