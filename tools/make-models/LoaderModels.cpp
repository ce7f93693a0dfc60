// The tractor's front loader, each part drawn in the frame of the prefab node that carries it
// (tractor.json, Body/Loader): the towers bolted to the chassis, the arm of two bent booms with
// their cross tube, the twin lift and tilt rams, the tool carrier the tools hook onto, and the
// brackets left on the tractor when the loader is off. Slot 0 is the paint, slot 1 the steel.

#include <cmath>

#include "tools/make-models/Recipes.h"

namespace furrow::models {

namespace {

using namespace palette;

// The arm's pins in the Loader Arm frame: the booms run from the towers' pins at z = 0 to the
// tool carrier's pins at z = 2.2, bent upward at the knee.
constexpr float kBoomX = 0.8f;     // booms' centre lines either side, metres
constexpr float kRamX = 0.66f;     // the rams' centre lines, inboard of the booms
constexpr float kToolZ = 2.2f;     // tool carrier pin along the arm
const Vec3 kKnee(0, 0.18f, 1.5f);  // where each boom bends down toward the tool

// A pin across the arm, along x.
void loaderPin(Mesh& m, Vec3 c, float radius, float length) {
  m.cylinder(at(c, kZ, 90), radius, length, 12);
}

// A box-section beam from `a` to `b` in a plane of constant x.
void beam(Mesh& m, Vec3 a, Vec3 b, float width, float height, float bevel) {
  const Vec3 d = b - a;
  const float pitch = -std::atan2(d.y, d.z) / kDegToRad;
  m.box(at((a + b) * 0.5f, kX, pitch), {width, height, glm::length(d) + height * 0.3f}, bevel);
}

// A thin pipe from `a` to `b` in a plane of constant x.
void pipe(Mesh& m, Vec3 a, Vec3 b, float radius) {
  const Vec3 d = b - a;
  const float pitch = 90.0f - std::atan2(d.y, d.z) / kDegToRad;
  m.cylinder(at((a + b) * 0.5f, kX, pitch), radius, glm::length(d), 6, false);
}

// One hydraulic ram's half in its node's frame, which aims +z at the other half: a barrel with
// its eye at the pin and its gland at the far end, or a chromed rod with its eye.
void barrel(Mesh& m, float x, float length, float radius) {
  m.useSlot(0);
  m.cylinder(at({x, 0, length * 0.5f + 0.04f}, kX, 90), radius, length - 0.08f, 12);
  m.cylinder(at({x, 0, length - 0.03f}, kX, 90), radius * 1.2f, 0.06f, 12);  // the gland
  m.box(at({x, 0, 0.02f}), {0.05f, radius * 1.6f, 0.08f}, 0.01f);            // the eye's neck
  m.useSlot(1);
  loaderPin(m, {x, 0, 0}, radius * 0.9f, 0.09f);                  // the eye
  m.cylinder(at({x, radius, length * 0.75f}), 0.012f, 0.06f, 6);  // a hose port
}

void rod(Mesh& m, float x, float length, float radius) {
  m.useSlot(0);
  m.cylinder(at({x, 0, length * 0.5f + 0.03f}, kX, 90), radius, length - 0.06f, 10);
  m.useSlot(1);
  loaderPin(m, {x, 0, 0}, radius * 1.7f, 0.08f);
}

Mesh ramBarrels(float length) {
  Mesh m;
  for (float s : {-1.0f, 1.0f}) barrel(m, s * kRamX, length, 0.045f);
  return m;
}

Mesh ramRods(float length) {
  Mesh m;
  for (float s : {-1.0f, 1.0f}) rod(m, s * kRamX, length, 0.024f);
  return m;
}

// The towers in the Loader frame: a mast up each side of the bonnet from a plate bolted to the
// chassis to the arm's pin at (±0.8, 0.7, 0.8), with the lift ram's lugs at (±0.66, 0.1, 0.85).
Mesh towers() {
  Mesh m;
  for (float s : {-1.0f, 1.0f}) {
    m.useSlot(0);
    // The mast's side profile (z, y), as the prism takes it (-z, y).
    m.prism(at({s * 0.76f, 0, 0}, kY, 90),
            {{-0.42f, -0.08f},
             {-1.0f, -0.08f},
             {-0.92f, 0.62f},
             {-0.86f, 0.8f},
             {-0.72f, 0.8f},
             {-0.66f, 0.62f}},
            0.1f);
    m.box(at({s * 0.69f, 0.08f, 0.7f}), {0.04f, 0.36f, 0.62f}, 0.01f);  // the bolted plate
    m.box(at({s * 0.7f, 0.1f, 0.85f}), {0.1f, 0.12f, 0.14f}, 0.01f);    // the ram's lug
    loaderPin(m, {s * 0.8f, 0.7f, 0.8f}, 0.08f, 0.16f);                 // the pivot boss
    m.useSlot(1);
    loaderPin(m, {s * 0.8f, 0.7f, 0.8f}, 0.035f, 0.24f);  // the arm's pin
    for (float y : {-0.02f, 0.2f})
      for (float z : {0.48f, 0.92f}) loaderPin(m, {s * 0.68f, y, z}, 0.022f, 0.05f);  // bolts
  }
  return m;
}

// The arm in its pivot's frame: two booms bent at the knee, a cross tube between them, the
// lift rams' lugs under them at z = 0.9, the tilt rams' lugs at (±0.66, 0.15, 1.2), pivot
// bosses at both ends and the hydraulic pipes along the top.
Mesh arm() {
  Mesh m;
  for (float s : {-1.0f, 1.0f}) {
    const float x = s * kBoomX;
    const Vec3 pin(x, 0, 0), knee(x, kKnee.y, kKnee.z), tool(x, 0, kToolZ);
    m.useSlot(0);
    beam(m, pin, knee, 0.1f, 0.15f, 0.015f);
    beam(m, knee, tool, 0.1f, 0.14f, 0.015f);
    // A gusset plate on the inside of the knee.
    m.prism(at({x - s * 0.06f, 0, 0}, kY, 90), {{-1.25f, 0.08f}, {-1.75f, 0.1f}, {-1.55f, 0.02f}},
            0.02f);
    loaderPin(m, pin, 0.085f, 0.14f);
    loaderPin(m, tool, 0.07f, 0.14f);
    // The lift ram's lug hangs under the boom; the tilt ram's sits on its inside.
    m.box(at({s * 0.7f, -0.04f, 0.9f}), {0.12f, 0.26f, 0.16f}, 0.01f);
    m.box(at({s * 0.71f, 0.15f, 1.2f}), {0.1f, 0.1f, 0.14f}, 0.01f);
    m.useSlot(1);
    loaderPin(m, {s * kRamX, -0.15f, 0.9f}, 0.025f, 0.16f);
    loaderPin(m, {s * kRamX, 0.15f, 1.2f}, 0.025f, 0.14f);
    for (float dx : {-0.025f, 0.025f}) {
      const Vec3 up(dx, 0.1f, 0);
      pipe(m, pin + up + Vec3(0, 0, 0.1f), knee + up, 0.012f);
      pipe(m, knee + up, tool + up - Vec3(0, 0, 0.12f), 0.012f);
    }
  }
  m.useSlot(0);
  loaderPin(m, {0, 0.1f, 1.0f}, 0.07f, 1.5f);  // the cross tube
  m.useSlot(1);
  for (float s : {-1.0f, 1.0f})
    loaderPin(m, {s * 0.76f, 0.1f, 1.0f}, 0.08f, 0.02f);  // its end caps
  return m;
}

// The tool carrier in the Tool Plate frame, pinned to the booms at z = 0: side plates with the
// pivot bosses, top and bottom cross members, the hooks the tools hang on, the tilt rams' lugs
// at (±0.66, 0.25, 0) and the locking pins.
Mesh carrier() {
  Mesh m;
  m.useSlot(0);
  for (float s : {-1.0f, 1.0f}) {
    m.prism(at({s * 0.8f, 0, 0}, kY, 90),
            {{0.1f, -0.26f}, {-0.12f, -0.26f}, {-0.12f, 0.3f}, {0.04f, 0.32f}, {0.1f, 0.22f}},
            0.03f);
    m.prism(at({s * 0.66f, 0, 0}, kY, 90), {{0.06f, 0.18f}, {-0.08f, 0.2f}, {-0.04f, 0.3f}}, 0.03f);
    m.box(at({s * 0.45f, 0, 0.06f}), {0.08f, 0.48f, 0.05f}, 0.01f);  // uprights
  }
  m.box(at({0, 0.24f, 0.05f}), {1.66f, 0.1f, 0.1f}, 0.015f);
  m.box(at({0, -0.22f, 0.05f}), {1.66f, 0.08f, 0.08f}, 0.015f);
  m.box(at({0, 0.01f, 0.06f}), {0.9f, 0.06f, 0.04f}, 0.01f);
  m.useSlot(1);
  for (float s : {-1.0f, 1.0f}) {
    loaderPin(m, {s * 0.8f, 0, 0}, 0.035f, 0.12f);
    loaderPin(m, {s * kRamX, 0.25f, 0}, 0.025f, 0.09f);
    // A hook over the top member, its open side forward.
    m.arc(at({s * 0.45f, 0.28f, 0.1f}), 0.04f, 0.07f, 0, 180, 0.1f, 6);
    m.cylinder(at({s * 0.3f, -0.22f, 0.12f}, kX, 90), 0.02f, 0.1f, 8);  // the locking pins
  }
  m.box(at({0.5f, -0.12f, 0.1f}), {0.16f, 0.04f, 0.04f});  // the locking lever
  return m;
}

// The mounting brackets in their node's frame (the Loader Brackets node), either side at
// x = ±0.75: a plate bolted to the chassis with the tower's socket.
Mesh brackets(Detail detail) {
  Mesh m(detail);
  for (float s : {-1.0f, 1.0f}) {
    m.useSlot(0);
    m.box(at({s * 0.71f, 0, 0}), {0.04f, 0.34f, 0.52f}, 0.01f);
    m.box(at({s * 0.77f, 0.08f, 0}), {0.1f, 0.1f, 0.32f}, 0.02f);
    m.useSlot(1);
    loaderPin(m, {s * 0.8f, 0.08f, 0.12f}, 0.04f, 0.14f);  // the sockets the towers lock into
    loaderPin(m, {s * 0.8f, 0.08f, -0.12f}, 0.04f, 0.14f);
    for (float y : {-0.11f, 0.11f})
      for (float z : {-0.2f, 0.2f}) loaderPin(m, {s * 0.74f, y, z}, 0.022f, 0.04f);
  }
  return m;
}

}  // namespace

std::vector<Model> loaderModels() {
  std::vector<Model> out;
  out.push_back(single("loader_towers.glb", {paint, dark}, "Loader", towers()));
  out.push_back(single("loader_arm.glb", {paint, dark}, "Loader Arm", arm()));
  out.push_back(single("loader_carrier.glb", {paint, dark}, "Tool Plate", carrier()));
  out.push_back(
      single("loader_brackets.glb", {dark, steel}, "Loader Brackets", brackets(Detail::kFull)));
  out.push_back(single("loader_brackets_far.glb", {dark, steel}, "Loader Brackets",
                       brackets(Detail::kCoarse)));
  out.push_back(single("loader_lift_barrels.glb", {paint, dark}, "Barrels", ramBarrels(0.6f)));
  out.push_back(single("loader_lift_rods.glb", {steel, dark}, "Rods", ramRods(0.5f)));
  out.push_back(single("loader_tilt_barrels.glb", {paint, dark}, "Barrels", ramBarrels(0.5f)));
  out.push_back(single("loader_tilt_rods.glb", {steel, dark}, "Rods", ramRods(0.4f)));
  return out;
}

}  // namespace furrow::models
