// The tractor, its loader tools and the trailers. Slot 0 of every painted part is the paint,
// which the O and P keys swap; the other slots are trim that keeps its colour.

#include <cmath>
#include <set>
#include <string>

#include "tools/make-models/Recipes.h"
#include "tools/make-models/Terrain.h"

namespace furrow::models {

namespace {

using namespace palette;
// A cylinder lying along z instead of y.
Mat4 alongZ(Vec3 p) {
  return at(p, kX, 90);
}

// A ring about local y: `radius` to the tube's centre, `tube` its thickness (a steering wheel).
void torus(Mesh& m, const Mat4& place, float radius, float tube, int segments) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8.0f;
    profile.push_back({radius + tube * std::cos(a), tube * std::sin(a)});
  }
  m.lathe(place, profile, segments);
}

Mesh bonnet(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  m.box(at({0, 0.02f, 0}), {0.92f, 0.62f, 1.6f}, 0.1f);
  m.box(at({0, 0.32f, -0.05f}), {0.6f, 0.06f, 1.4f}, 0.03f);  // the raised ridge
  m.useSlot(1);                                               // side louvres
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 5; ++i)
      m.box(at({side * 0.462f, 0.08f, 0.1f + 0.13f * static_cast<float>(i)}),
            {0.02f, 0.24f, 0.06f});
  m.useSlot(2);  // lamp housings at the front corners
  for (float side : {-1.0f, 1.0f}) m.cylinder(alongZ({side * 0.33f, 0.2f, 0.76f}), 0.09f, 0.1f, 16);
  m.useSlot(3);
  for (float side : {-1.0f, 1.0f})
    m.cylinder(alongZ({side * 0.33f, 0.2f, 0.815f}), 0.07f, 0.02f, 16);
  return m;
}

Mesh grille(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);  // the frame round the grille
  m.box(at({0, 0.27f, 0}), {0.9f, 0.07f, 0.07f}, 0.02f);
  m.box(at({0, -0.27f, 0}), {0.9f, 0.07f, 0.07f}, 0.02f);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.415f, 0, 0}), {0.07f, 0.6f, 0.07f}, 0.02f);
  m.useSlot(1);  // the slats behind it
  for (int i = 0; i < 7; ++i)
    m.box(at({0, -0.2f + 0.066f * static_cast<float>(i), -0.01f}), {0.78f, 0.03f, 0.03f});
  m.box(at({0, 0, -0.03f}), {0.8f, 0.5f, 0.02f});
  m.useSlot(2);  // the badge
  m.box(at({0, 0.27f, 0.04f}), {0.22f, 0.05f, 0.02f}, 0.01f);
  return m;
}

Mesh chassis(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  for (float side : {-1.0f, 1.0f})
    m.box(at({side * 0.38f, 0.05f, 0.1f}), {0.12f, 0.26f, 3.0f}, 0.03f);
  m.box(at({0, -0.02f, 1.55f}), {0.86f, 0.34f, 0.22f}, 0.05f);  // the front weight
  m.useSlot(1);  // the engine block, sump and gearbox between the rails
  m.box(at({0, 0.05f, 0.8f}), {0.62f, 0.36f, 1.2f}, 0.05f);
  m.box(at({0, -0.02f, -0.6f}), {0.66f, 0.34f, 1.4f}, 0.08f);
  // The rear axle housing the cab stands on, between the big wheels.
  m.box(at({0, 0.45f, -0.85f}), {0.9f, 0.56f, 1.3f}, 0.06f);
  m.cylinder(at({0, 0.28f, -1.1f}, kZ, 90), 0.14f, 1.3f, 12);
  for (int i = 0; i < 4; ++i)
    m.box(at({0, 0.12f, 1.4f + 0.04f * static_cast<float>(i)}), {0.8f, 0.02f, 0.02f});
  m.useSlot(2);  // fuel tank and the cab step
  m.cylinder(alongZ({-0.52f, 0.15f, -0.3f}), 0.16f, 0.6f, 16);
  m.box(at({0.55f, 0.05f, -0.35f}), {0.26f, 0.03f, 0.22f}, 0.01f);
  m.box(at({0.55f, 0.35f, -0.35f}), {0.26f, 0.03f, 0.22f}, 0.01f);
  return m;
}

// A rear fender arching over a wheel whose axle lies `drop` metres below the node.
Mesh fender(float drop, Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  m.arc(at({0, -drop, 0}), 0.8f, 0.84f, 15, 165, 0.56f, 16);
  m.box(at({0, -drop + 0.06f, 0}), {0.56f, 0.03f, 0.5f}, 0.01f);  // the flat footplate
  m.useSlot(1);                                                   // a work lamp on its front
  m.box(at({0, -drop + 0.7f, 0.5f}), {0.14f, 0.1f, 0.08f}, 0.02f);
  m.useSlot(2);
  m.box(at({0, -drop + 0.7f, 0.545f}), {0.11f, 0.07f, 0.01f});
  return m;
}

Mesh cab(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);  // the roof, with a lip all round
  m.box(at({0, 0.02f, 0}), {1.52f, 0.1f, 1.56f}, 0.04f);
  m.box(at({0, 0.09f, -0.05f}), {1.2f, 0.06f, 1.1f}, 0.03f);
  m.useSlot(1);  // pillars, door frames and the floor
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      m.box(at({sx * 0.67f, -0.58f, sz * 0.67f}), {0.07f, 1.08f, 0.07f}, 0.015f);
  for (float sx : {-1.0f, 1.0f}) {
    m.box(at({sx * 0.67f, -0.08f, 0}), {0.06f, 0.06f, 1.34f});
    m.box(at({sx * 0.67f, -0.62f, 0}), {0.05f, 0.05f, 1.34f});  // the door's handrail line
    m.box(at({sx * 0.67f, -0.58f, 0.05f}), {0.05f, 1.0f, 0.05f});
  }
  m.box(at({0, -0.08f, 0.67f}), {1.34f, 0.06f, 0.06f});
  m.box(at({0, -0.08f, -0.67f}), {1.34f, 0.06f, 0.06f});
  m.box(at({0, -1.12f, 0}), {1.36f, 0.05f, 1.36f});
  m.box(at({0, -1.0f, 0.66f}), {1.3f, 0.22f, 0.04f});         // the bulkhead under the windscreen
  m.box(at({0, -0.95f, 0.42f}), {0.5f, 0.3f, 0.28f}, 0.04f);  // the dash console
  m.useSlot(2);                                               // seat, column and steering wheel
  m.box(at({0, -0.82f, -0.2f}), {0.52f, 0.1f, 0.48f}, 0.04f);
  m.box(at({0, -0.5f, -0.45f}, kX, -10), {0.52f, 0.56f, 0.1f}, 0.04f);
  m.box(at({0, -0.98f, -0.2f}), {0.14f, 0.24f, 0.14f});
  for (float side : {-1.0f, 1.0f})
    m.box(at({side * 0.3f, -0.7f, -0.2f}), {0.06f, 0.05f, 0.4f}, 0.02f);
  const Mat4 wheel = at({0, -0.58f, 0.32f}, kX, -55);
  m.cylinder(at({0, -0.82f, 0.42f}, kX, 35), 0.025f, 0.5f, 8);
  torus(m, wheel, 0.17f, 0.018f, 20);
  m.box(wheel, {0.32f, 0.02f, 0.03f});
  m.cylinder(wheel, 0.04f, 0.05f, 10);
  m.useSlot(3);  // beacon and roof work lamps
  m.cylinder(at({0.5f, 0.17f, -0.5f}), 0.06f, 0.1f, 12);
  m.useSlot(4);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.4f, 0.0f, 0.79f}), {0.16f, 0.07f, 0.02f});
  return m;
}

Mesh cabGlass() {
  Mesh m;
  m.useSlot(0);  // panes between the pillars, a little inside them, down to the cab floor
  m.box(at({0, -0.04f, 0.645f}, kX, -4), {1.26f, 1.06f, 0.01f});
  m.box(at({0, -0.04f, -0.645f}), {1.26f, 1.06f, 0.01f});
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.645f, -0.04f, 0}), {0.01f, 1.06f, 1.26f});
  return m;
}

Mesh exhaust(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, -0.5f},
           {0.07f, -0.5f},
           {0.07f, -0.3f},
           {0.05f, -0.22f},
           {0.05f, 0.42f},
           {0.055f, 0.42f},
           {0.055f, 0.5f},
           {0.035f, 0.5f},
           {0.035f, 0.45f}},
          14);
  m.useSlot(1);
  m.box(at({0, 0.52f, 0.02f}, kX, 20), {0.12f, 0.01f, 0.12f});  // the rain flap
  return m;
}

// A rim about local y fitting a tyre of `radius` and `width`: the dish, the centre with its
// nuts, and the hub cap.
Mesh rimOf(float radius, float width, Detail detail) {
  Mesh m(detail);
  const float r = radius * 0.6f, hw = width * 0.5f;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{r * 0.95f, -hw},
           {r, -hw + 0.02f},
           {r, hw - 0.02f},
           {r * 0.95f, hw},
           {r * 0.85f, hw},
           {r * 0.85f, 0.05f},
           {r * 0.45f, 0.04f},
           {r * 0.42f, 0.07f},
           {0, 0.07f}},
          24);
  // The back of the dish, closing the rim's outline (a closed mesh skips its back faces).
  m.lathe(
      at({0, 0, 0}),
      {{0, -0.04f}, {r * 0.45f, -0.04f}, {r * 0.85f, -0.05f}, {r * 0.85f, -hw}, {r * 0.95f, -hw}},
      24);
  m.useSlot(1);
  m.lathe(at({0, 0, 0}), {{0, 0.07f}, {r * 0.25f, 0.07f}, {r * 0.22f, 0.13f}, {0, 0.14f}}, 12);
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8.0f;
    m.cylinder(at({std::cos(a) * r * 0.33f, 0.085f, std::sin(a) * r * 0.33f}), 0.018f, 0.03f, 6);
  }
  return m;
}

Mesh tyreOf(float radius, float width, int lugs, Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  m.tyre(at({0, 0, 0}), radius, width, radius * 0.07f, lugs);
  return m;
}

// The loader's bucket: a curved back, a floor with a cutting edge and teeth, and side plates.
Mesh bucket() {
  Mesh m;
  m.useSlot(0);
  m.arc(at({0, 0.0f, 0.0f}), 0.38f, 0.4f, 180, 270, 1.8f, 10);  // the rounded back
  m.box(at({0, -0.27f, 0.05f}), {1.8f, 0.04f, 0.7f});
  m.box(at({0, 0.2f, -0.37f}), {1.8f, 0.12f, 0.05f}, 0.01f);
  for (float side : {-1.0f, 1.0f})
    m.prism(at({side * 0.9f, 0, 0}, kY, 90),
            {{0.4f, 0.25f}, {-0.45f, -0.29f}, {0.4f, -0.29f}, {0.42f, 0.25f}}, 0.04f);
  m.useSlot(1);  // cutting edge, teeth and the hitch frame
  m.box(at({0, -0.28f, 0.42f}), {1.8f, 0.05f, 0.08f});
  for (int i = 0; i < 7; ++i)
    m.box(at({-0.78f + 0.26f * static_cast<float>(i), -0.28f, 0.5f}), {0.06f, 0.04f, 0.14f});
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.5f, 0, -0.42f}), {0.1f, 0.5f, 0.06f});
  return m;
}

Mesh palletForks() {
  Mesh m;
  m.useSlot(0);  // the carriage
  m.box(at({0, 0.15f, -0.45f}), {1.2f, 0.08f, 0.08f}, 0.01f);
  m.box(at({0, -0.15f, -0.45f}), {1.2f, 0.08f, 0.08f}, 0.01f);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.58f, 0, -0.45f}), {0.06f, 0.4f, 0.08f});
  for (int i = 0; i < 3; ++i)
    m.box(at({-0.3f + 0.3f * static_cast<float>(i), 0.05f, -0.47f}), {0.03f, 0.3f, 0.03f});
  m.useSlot(1);  // the tines, each bent up into its shank
  for (float side : {-1.0f, 1.0f}) {
    m.box(at({side * 0.4f, -0.17f, 0.1f}), {0.1f, 0.05f, 0.9f}, 0.01f);
    m.box(at({side * 0.4f, 0.0f, -0.4f}), {0.1f, 0.4f, 0.05f}, 0.01f);
  }
  return m;
}

Mesh baleSpear() {
  Mesh m;
  m.useSlot(0);  // frame
  m.box(at({0, 0, -0.55f}), {1.6f, 0.08f, 0.08f}, 0.01f);
  m.box(at({0, 0.18f, -0.55f}), {1.6f, 0.06f, 0.06f}, 0.01f);
  m.box(at({0, -0.18f, -0.55f}), {1.6f, 0.06f, 0.06f}, 0.01f);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.78f, 0, -0.55f}), {0.06f, 0.42f, 0.08f});
  m.useSlot(1);  // the spears, tapering to a point
  for (float x : {-0.45f, 0.0f, 0.45f})
    m.lathe(at({x, -0.1f, 0.0f}, kX, 90), {{0, -0.5f}, {0.04f, -0.5f}, {0.03f, 0.45f}, {0, 0.6f}},
            10);
  for (float x : {-0.6f, 0.6f})
    m.lathe(at({x, 0.12f, -0.3f}, kX, 90), {{0, -0.25f}, {0.025f, -0.25f}, {0, 0.25f}}, 8);
  return m;
}

// The tipper's body without its tailgate, centred on its floor: a floor, ribbed sides, a front
// at +z and top rails, `length` m long.
Mesh tipperBody(float length) {
  Mesh m;
  const float half = length * 0.5f;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {1.8f, 0.1f, length}, 0.02f);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.87f, 0.3f, 0}), {0.06f, 0.5f, length}, 0.01f);
  m.box(at({0, 0.35f, half - 0.03f}), {1.8f, 0.6f, 0.06f}, 0.01f);
  m.useSlot(1);  // ribs and rails
  for (float side : {-1.0f, 1.0f}) {
    m.box(at({side * 0.91f, 0.56f, 0}), {0.05f, 0.05f, length + 0.02f});
    for (int i = 0; i < 6; ++i)
      m.box(
          at({side * 0.905f, 0.3f, -half + 0.15f + (length - 0.3f) * static_cast<float>(i) / 5.0f}),
          {0.03f, 0.48f, 0.05f});
  }
  m.box(at({0, 0.66f, half - 0.03f}), {1.86f, 0.05f, 0.08f});
  return m;
}

Mesh tipperGate() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {1.8f, 0.5f, 0.06f}, 0.01f);
  m.useSlot(1);
  m.box(at({0, 0.24f, -0.02f}), {1.82f, 0.05f, 0.06f});
  for (float x : {-0.6f, 0.0f, 0.6f}) m.box(at({x, 0, -0.04f}), {0.05f, 0.48f, 0.03f});
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.82f, -0.1f, -0.05f}), {0.1f, 0.06f, 0.06f});
  return m;
}

// Chassis of every trailer: two rails, cross members, mudguards over the wheels at x = ±wheelX.
Mesh trailerChassis() {
  Mesh m;
  m.useSlot(0);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.6f, 0, 0}), {0.14f, 0.16f, 3.0f}, 0.02f);
  for (int i = 0; i < 5; ++i)
    m.box(at({0, 0, -1.3f + 0.65f * static_cast<float>(i)}), {1.2f, 0.1f, 0.1f});
  m.useSlot(1);
  for (float side : {-1.0f, 1.0f}) {
    m.box(at({side * 0.6f, -0.15f, 0}), {0.12f, 0.14f, 0.5f}, 0.02f);  // axle seats
    m.box(at({side * 0.55f, 0.05f, 1.35f}), {0.2f, 0.05f, 0.24f});     // the lamps' brackets
  }
  m.useSlot(2);
  for (float side : {-1.0f, 1.0f}) m.box(at({side * 0.55f, 0.06f, -1.51f}), {0.16f, 0.06f, 0.02f});
  return m;
}

Mesh drawbar() {
  Mesh m;
  m.useSlot(0);
  for (float side : {-1.0f, 1.0f})
    m.box(at({side * 0.25f, 0, -0.05f}, kY, side * -22), {0.09f, 0.1f, 0.9f}, 0.02f);
  m.box(at({0, 0, 0.35f}), {0.1f, 0.1f, 0.3f}, 0.02f);
  m.useSlot(1);  // the towing eye
  torus(m, at({0, 0, 0.52f}), 0.06f, 0.02f, 12);
  return m;
}

// A bevelled unit box for the small parts that keep a box's shape; the node's scale sizes it.
Mesh bevelBox() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {1, 1, 1}, 0.12f);
  return m;
}

}  // namespace

Model single(const char* file, std::vector<ModelMaterial> materials, const char* node, Mesh mesh) {
  Model model{file, std::move(materials), {}};
  model.nodes.push_back({node, Vec3(0), std::move(mesh)});
  return model;
}

std::vector<Model> machineModels() {
  std::vector<Model> out;
  const Detail full = Detail::kFull;
  out.push_back(single("tractor_bonnet.glb", {paint, black, steel, lamp}, "Bonnet", bonnet(full)));
  out.push_back(single("tractor_grille.glb", {paint, black, steel}, "Grille", grille(full)));
  out.push_back(single("tractor_chassis.glb", {paint, dark, steel}, "Chassis", chassis(full)));
  out.push_back(single("tractor_fender.glb", {paint, black, lamp}, "Fender", fender(0.92f, full)));
  out.push_back(single("tractor_cab.glb", {paint, black, seat, amber, lamp}, "Cab", cab(full)));
  out.push_back(single("tractor_cab_glass.glb", {glass}, "Cab Glass", cabGlass()));
  out.push_back(single("tractor_exhaust.glb", {black, steel}, "Exhaust", exhaust(full)));
  out.push_back(single("tyre_front.glb", {black}, "Tyre", tyreOf(0.45f, 0.34f, 18, full)));
  out.push_back(single("tyre_rear.glb", {black}, "Tyre", tyreOf(0.7f, 0.5f, 22, full)));
  out.push_back(single("rim_front.glb", {rim, steel}, "Rim", rimOf(0.45f, 0.34f, full)));
  out.push_back(single("rim_rear.glb", {rim, steel}, "Rim", rimOf(0.7f, 0.5f, full)));
  out.push_back(single("loader_bucket.glb", {steel, dark}, "Bucket Loader", bucket()));
  out.push_back(single("pallet_forks.glb", {paint, steel}, "Forklift Forks", palletForks()));
  out.push_back(single("bale_spear.glb", {paint, steel}, "Forks for loader", baleSpear()));
  out.push_back(single("tipper_body.glb", {paint, dark}, "Tipping Body", tipperBody(3.0f)));
  out.push_back(single("tipper_gate.glb", {paint, dark}, "Lid", tipperGate()));
  out.push_back(single("trailer_chassis.glb", {dark, steel, amber}, "Chassis", trailerChassis()));
  out.push_back(single("trailer_drawbar.glb", {dark, steel}, "Drawbar", drawbar()));
  out.push_back(single("bevel_box.glb", {steel}, "Box", bevelBox()));
  // The tractor's coarse stand-ins (MeshRenderer.farMesh), which most of a phone's frame shows.
  const Detail coarse = Detail::kCoarse;
  out.push_back(
      single("tractor_bonnet_far.glb", {paint, black, steel, lamp}, "Bonnet", bonnet(coarse)));
  out.push_back(single("tractor_grille_far.glb", {paint, black, steel}, "Grille", grille(coarse)));
  out.push_back(
      single("tractor_chassis_far.glb", {paint, dark, steel}, "Chassis", chassis(coarse)));
  out.push_back(
      single("tractor_fender_far.glb", {paint, black, lamp}, "Fender", fender(0.92f, coarse)));
  out.push_back(
      single("tractor_cab_far.glb", {paint, black, seat, amber, lamp}, "Cab", cab(coarse)));
  out.push_back(single("tractor_exhaust_far.glb", {black, steel}, "Exhaust", exhaust(coarse)));
  out.push_back(single("tyre_front_far.glb", {black}, "Tyre", tyreOf(0.45f, 0.34f, 18, coarse)));
  out.push_back(single("tyre_rear_far.glb", {black}, "Tyre", tyreOf(0.7f, 0.5f, 22, coarse)));
  out.push_back(single("rim_front_far.glb", {rim, steel}, "Rim", rimOf(0.45f, 0.34f, coarse)));
  out.push_back(single("rim_rear_far.glb", {rim, steel}, "Rim", rimOf(0.7f, 0.5f, coarse)));
  return out;
}

std::vector<Model> gameModels() {
  std::vector<Model> out = machineModels();
  for (Model& m : loaderModels()) out.push_back(std::move(m));
  for (Model& m : implementModels()) out.push_back(std::move(m));
  for (Model& m : farmModels()) out.push_back(std::move(m));
  for (Model& m : courseModels()) out.push_back(std::move(m));
  for (Model& m : linkageModels()) out.push_back(std::move(m));
  std::set<std::string> shapes;  // one mesh per shape of ground
  for (const GroundLayout& layout : groundLayouts())
    if (shapes.insert(layout.shape).second)
      out.push_back(terrainModel(layout, terrainGrid(layout)));
  return out;
}

}  // namespace furrow::models
