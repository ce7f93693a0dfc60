// The implements that move: the backhoe, the front shovel, the crane of the multi-function
// trailer, the flat bed and the hydraulic rams they all share. Each model is built in the frame
// of the pivot node that carries it, so it turns about the pin it is drawn round. Slot 0 is the
// paint and slot 1 bright steel (pins, rods, teeth, pads, pipes); the valve bank is dark. Two
// slots at most, as each slot of a moving part is a draw call of its own on a phone.

#include <cmath>

#include "tools/make-models/Recipes.h"

namespace furrow::models {

namespace {

using namespace palette;
// A box from `a` to `b`, its length along the line and `section` (width, height) across it.
void beam(Mesh& m, Vec3 a, Vec3 b, Vec2 section, float bevel = 0) {
  const Vec3 z = glm::normalize(b - a);
  Vec3 x = std::abs(z.x) > 0.9f ? kY : kX;
  x = glm::normalize(x - z * glm::dot(x, z));
  Mat4 place(1.0f);
  place[0] = Vec4(x, 0);
  place[1] = Vec4(glm::cross(z, x), 0);
  place[2] = Vec4(z, 0);
  place[3] = Vec4((a + b) * 0.5f, 1);
  m.box(place, {section.x, section.y, glm::length(b - a)}, bevel);
}

// A pin (or a boss round one) through `c` along x or z.
void pinX(Mesh& m, Vec3 c, float radius, float length) {
  m.cylinder(at(c, kZ, 90), radius, length, 12);
}
void pinZ(Mesh& m, Vec3 c, float radius, float length) {
  m.cylinder(at(c, kX, 90), radius, length, 12);
}

// The rams are drawn like the engine's unit cylinder (radius 0.5, y from -1 to 1), so a ram's
// node keeps the scale that sets its bore and stroke. The barrel's base eye sits at y = -1, its
// gland at y = 1; the rod is thinner, chromed, with its eye at y = -1. One slot each (paint,
// steel): an implement carries a dozen rams, and every slot is a draw call.
Mesh ramBarrel() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, -1.0f},
           {0.4f, -1.0f},
           {0.55f, -0.92f},
           {0.55f, -0.8f},
           {0.5f, -0.78f},
           {0.5f, 0.82f},
           {0.58f, 0.84f},
           {0.58f, 1.0f},
           {0.3f, 1.0f},
           {0, 1.0f}},
          14);
  return m;
}

Mesh ramRod() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, -1.0f},
           {0.45f, -1.0f},
           {0.55f, -0.9f},
           {0.55f, -0.72f},
           {0.3f, -0.7f},
           {0.3f, 1.0f},
           {0, 1.0f}},
          12);
  return m;
}

// ---- Backhoe -----------------------------------------------------------------------------
// Frame: a cross beam behind the tractor with the paws' pivots at x = ±1, the swivel's
// kingpost seat at (0, 0.2, -0.6) and the plates that bolt it to the tractor.
Mesh backhoeFrame() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, -0.2f}), {1.75f, 0.25f, 0.36f}, 0.03f);
  for (float s : {-1.0f, 1.0f}) {
    m.box(at({s * 0.95f, 0, -0.27f}), {0.18f, 0.3f, 0.3f}, 0.03f);      // paw pivot housings
    m.box(at({s * 0.35f, 0.12f, 0.04f}), {0.06f, 0.5f, 0.26f}, 0.01f);  // mounting plates
    m.box(at({s * 0.22f, 0, -0.48f}), {0.05f, 0.22f, 0.36f}, 0.01f);    // kingpost cheeks
  }
  m.box(at({0, -0.09f, -0.58f}), {0.5f, 0.06f, 0.5f}, 0.01f);  // the kingpost's seat
  m.useSlot(1);
  for (float s : {-1.0f, 1.0f}) {
    pinZ(m, {s * 1.0f, 0, -0.3f}, 0.05f, 0.36f);
    m.box(at({s * 0.6f, 0.15f, -0.2f}), {0.12f, 0.08f, 0.1f});  // paw ram lugs
  }
  pinX(m, {0, 0.3f, 0.1f}, 0.03f, 0.8f);  // top and bottom hitch pins
  pinX(m, {0, -0.05f, 0.1f}, 0.03f, 0.8f);
  m.box(at({0.5f, 0.02f, -0.42f}), {0.1f, 0.08f, 0.1f});  // the slew ram's lug
  return m;
}

// The valve bank the operator works the backhoe from: a block with six levers.
Mesh backhoeValves() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {0.34f, 0.16f, 0.22f}, 0.02f);
  m.useSlot(1);
  for (int i = 0; i < 6; ++i) {
    const float x = -0.125f + 0.05f * static_cast<float>(i);
    m.cylinder(at({x, 0.2f, -0.03f}, kX, -12), 0.008f, 0.26f, 6);
  }
  for (int i = 0; i < 6; ++i)
    m.cylinder(at({-0.125f + 0.05f * static_cast<float>(i), 0.33f, -0.06f}), 0.02f, 0.04f, 8);
  return m;
}

// A support leg in its paw's frame (`s` = -1 left, +1 right): the pivot housing, the leg down
// and out to the foot at (s 0.35, -0.75, 0), the ram's lug and a ribbed foot pad.
Mesh backhoePaw(float s) {
  Mesh m;
  const Vec3 foot(s * 0.35f, -0.75f, 0);
  m.useSlot(0);
  m.box(at({0, 0, 0}), {0.2f, 0.22f, 0.26f}, 0.03f);
  beam(m, {s * 0.04f, -0.05f, 0}, foot + Vec3(0, 0.08f, 0), {0.16f, 0.15f}, 0.02f);
  m.box(at({s * 0.17f, -0.2f, 0}), {0.1f, 0.08f, 0.1f});
  m.cylinder(at(foot + Vec3(0, 0.06f, 0)), 0.07f, 0.08f, 10);  // the foot's ball joint
  m.useSlot(1);
  pinZ(m, {0, 0, 0}, 0.05f, 0.34f);
  pinZ(m, {s * 0.2f, -0.2f, 0}, 0.025f, 0.14f);
  m.box(at(foot), {0.42f, 0.05f, 0.42f}, 0.01f);
  for (float z : {-0.15f, 0.0f, 0.15f}) m.box(at(foot + Vec3(0, -0.04f, z)), {0.42f, 0.04f, 0.03f});
  return m;
}

// The swivel's kingpost with flanges, the boom's pivot ears behind it at (0, 0.2, -0.2) and
// the slew lever out to the slew ram at (0.2, -0.2, 0).
Mesh backhoeSwivel() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, -0.25f},
           {0.2f, -0.25f},
           {0.2f, -0.21f},
           {0.16f, -0.21f},
           {0.16f, 0.21f},
           {0.2f, 0.21f},
           {0.2f, 0.25f},
           {0, 0.25f}},
          16);
  for (float s : {-1.0f, 1.0f}) m.box(at({s * 0.12f, 0.12f, -0.16f}), {0.04f, 0.28f, 0.3f}, 0.01f);
  m.box(at({0.12f, -0.2f, 0}), {0.2f, 0.08f, 0.1f}, 0.01f);
  m.box(at({0, 0.05f, -0.17f}), {0.12f, 0.08f, 0.06f});  // the boom ram's lug
  m.useSlot(1);
  pinX(m, {0, 0.2f, -0.2f}, 0.045f, 0.32f);
  m.cylinder(at({0.2f, -0.2f, 0}), 0.025f, 0.14f, 8);
  return m;
}

// The boom, bent like a banana from its foot pin to the stick's pin at (0, 1.1, -1.6).
Mesh backhoeBoom() {
  Mesh m;
  const Vec3 knee(0, 0.95f, -0.75f), tip(0, 1.1f, -1.6f);
  m.useSlot(0);
  beam(m, {0, 0, 0}, knee, {0.2f, 0.26f}, 0.03f);
  beam(m, knee, tip, {0.18f, 0.22f}, 0.03f);
  m.box(at(knee, kX, -20), {0.2f, 0.27f, 0.3f}, 0.04f);
  pinX(m, {0, 0, 0}, 0.13f, 0.22f);
  pinX(m, tip, 0.11f, 0.2f);
  beam(m, {0, 0.72f, -0.58f}, {0, 0.5f, -0.6f}, {0.12f, 0.1f});  // the boom ram's lug below
  m.box(at({0, 1.07f, -1.0f}), {0.1f, 0.1f, 0.12f});             // the stick ram's lug on top
  m.useSlot(1);
  pinX(m, {0, 0, 0}, 0.05f, 0.3f);
  pinX(m, tip, 0.045f, 0.28f);
  pinX(m, {0, 0.5f, -0.6f}, 0.025f, 0.16f);
  pinX(m, {0, 1.0f, -1.0f}, 0.025f, 0.14f);
  // the steel pipes along the boom's top
  for (float x : {-0.04f, 0.04f}) {
    beam(m, {x, 0.2f, 0.02f}, knee + Vec3(x, 0.15f, 0), {0.025f, 0.025f});
    beam(m, knee + Vec3(x, 0.15f, 0), tip + Vec3(x, 0.13f, 0.05f), {0.025f, 0.025f});
  }
  return m;
}

// The stick: from its lever above the boom pin down to the bucket's hinge at (0, -1.25, 0).
Mesh backhoeStick() {
  Mesh m;
  m.useSlot(0);
  beam(m, {0, 0.32f, 0.04f}, {0, -0.5f, 0}, {0.16f, 0.22f}, 0.03f);
  beam(m, {0, -0.5f, 0}, {0, -1.16f, 0}, {0.14f, 0.17f}, 0.03f);
  m.box(at({0, 0.24f, 0.08f}), {0.12f, 0.12f, 0.12f}, 0.02f);
  pinX(m, {0, 0, 0}, 0.1f, 0.2f);
  m.box(at({0, -0.4f, 0.09f}), {0.1f, 0.08f, 0.08f});
  m.box(at({0, -1.2f, 0}), {0.24f, 0.1f, 0.24f}, 0.02f);  // the hinge head
  m.useSlot(1);
  pinX(m, {0, 0, 0}, 0.045f, 0.26f);
  for (float x : {-0.05f, 0.05f}) pinZ(m, {x, -1.25f, 0}, 0.03f, 0.3f);
  return m;
}

// One half of the clamshell bucket in its hinge's frame (`s` = -1 left, +1 right): a curved
// shell from the hinge down to the bottom, where the two halves meet, with end plates, a top
// plate, a cutting lip and teeth.
Mesh clamHalf(float s) {
  Mesh m;
  const float from = s < 0 ? 178.0f : -88.0f, to = s < 0 ? 268.0f : 2.0f;
  const Mat4 aboutZ = at({0, 0, 0}, kY, 90);
  m.useSlot(0);
  m.arc(aboutZ, 0.38f, 0.4f, from, to, 0.5f, 10);
  std::vector<Vec2> plate{{0, 0}};
  for (int i = 0; i <= 6; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / 6.0f) * kDegToRad;
    plate.push_back({0.4f * std::cos(a), 0.4f * std::sin(a)});
  }
  for (float z : {-0.25f, 0.25f}) m.prism(at({0, 0, z}), plate, 0.03f);
  m.box(at({s * 0.21f, 0.02f, 0}), {0.42f, 0.04f, 0.5f}, 0.01f);
  if (s < 0) m.box(at({-0.1f, 0.06f, 0.1f}), {0.08f, 0.06f, 0.07f});  // the ram's lug
  m.useSlot(1);
  m.box(at({s * 0.03f, -0.395f, 0}), {0.07f, 0.03f, 0.52f});
  for (int i = 0; i < 4; ++i)
    m.box(at({-s * 0.02f, -0.405f, -0.18f + 0.12f * static_cast<float>(i)}), {0.09f, 0.025f, 0.05f},
          0.005f);
  return m;
}

// ---- Front shovel ------------------------------------------------------------------------
// The frame in the shovel's frame: two side plates that hook onto the loader, a cross tube and
// the ram's lug at (0, 0.85, 0.1), and the blade's pivot at (0, 0.15, 0.3).
Mesh shovelFrame() {
  Mesh m;
  m.useSlot(0);
  for (float s : {-1.0f, 1.0f}) {
    m.prism(at({s * 0.7f, 0, 0}, kY, 90),
            {{0.25f, 0.05f}, {0.25f, 0.9f}, {-0.1f, 0.95f}, {-0.3f, 0.15f}}, 0.06f);
    m.box(at({s * 0.7f, 0.95f, -0.05f}), {0.1f, 0.08f, 0.3f}, 0.02f);  // the loader's hooks
  }
  m.cylinder(at({0, 0.85f, 0}, kZ, 90), 0.06f, 1.46f, 12);
  m.box(at({0, 0.85f, 0.08f}), {0.12f, 0.12f, 0.1f}, 0.01f);
  m.useSlot(1);
  pinX(m, {0, 0.15f, 0.3f}, 0.04f, 1.5f);
  for (float s : {-1.0f, 1.0f}) pinX(m, {s * 0.7f, 0.45f, 0.15f}, 0.03f, 0.1f);
  return m;
}

// The blade in its pivot's frame: a curved mouldboard, a floor that ends in a cutting edge with
// teeth at z = 0.8, and side plates; the ram's lug at (0, 0.65, 0.1).
Mesh shovelBlade() {
  Mesh m;
  m.useSlot(0);
  m.arc(at({0, 0.35f, 0.45f}), 0.33f, 0.36f, 185, 265, 1.8f, 10);
  m.box(at({0, 0.67f, 0.1f}), {1.8f, 0.08f, 0.08f}, 0.01f);
  m.box(at({0, 0.0f, 0.47f}), {1.8f, 0.04f, 0.66f});
  for (float s : {-1.0f, 1.0f})
    m.prism(at({s * 0.9f, 0, 0}, kY, 90),
            {{0.1f, 0.72f}, {-0.8f, 0.02f}, {-0.1f, -0.02f}, {0.13f, 0.6f}}, 0.04f);
  for (float x : {-0.45f, 0.45f}) m.box(at({x, 0.35f, 0.08f}), {0.1f, 0.6f, 0.06f}, 0.01f);
  m.box(at({0, 0.65f, 0.05f}), {0.1f, 0.1f, 0.1f});
  m.useSlot(1);
  m.box(at({0, -0.01f, 0.82f}), {1.82f, 0.05f, 0.06f});
  for (int i = 0; i < 8; ++i)
    m.box(at({-0.79f + 0.2257f * static_cast<float>(i), -0.01f, 0.9f}), {0.07f, 0.04f, 0.14f},
          0.01f);
  return m;
}

// ---- Crane of the multi-function trailer ---------------------------------------------------
// The crane's column on the chassis, the slewing ring and the sleeve the paws slide in.
Mesh craneBase() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, -0.29f},
           {0.32f, -0.29f},
           {0.32f, -0.25f},
           {0.22f, -0.22f},
           {0.22f, 0.24f},
           {0.3f, 0.25f},
           {0.3f, 0.3f},
           {0, 0.3f}},
          18);
  m.box(at({0, -0.15f, 0}), {2.1f, 0.22f, 0.22f}, 0.02f);
  for (float s : {-1.0f, 1.0f}) m.box(at({s * 1.02f, -0.15f, 0}), {0.06f, 0.26f, 0.26f});
  m.useSlot(1);
  m.cylinder(at({0, 0.31f, 0}), 0.28f, 0.03f, 18);
  return m;
}

// The turret above the slewing ring: a housing and the boom's pivot ears at (0, 0.3, 0).
Mesh craneTurret() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0.1f, 0.04f}), {0.52f, 0.2f, 0.56f}, 0.06f);
  for (float s : {-1.0f, 1.0f}) m.box(at({s * 0.13f, 0.26f, 0}), {0.04f, 0.22f, 0.28f}, 0.01f);
  m.box(at({0, 0.1f, -0.3f}), {0.14f, 0.1f, 0.1f});  // the boom ram's foot
  m.useSlot(1);
  m.cylinder(at({0, 0.0f, 0}), 0.3f, 0.04f, 18);
  pinX(m, {0, 0.3f, 0}, 0.04f, 0.34f);
  // the control valves on the turret's front
  m.box(at({0.2f, 0.12f, 0.33f}), {0.14f, 0.14f, 0.08f}, 0.01f);
  return m;
}

// The boom: from the turret's pin back along -z to the arm's knuckle at (0, 0, -2).
Mesh craneBoom() {
  Mesh m;
  m.useSlot(0);
  beam(m, {0, 0, -0.05f}, {0, 0, -1.95f}, {0.2f, 0.22f}, 0.03f);
  pinX(m, {0, 0, 0}, 0.11f, 0.22f);
  pinX(m, {0, 0, -2.0f}, 0.1f, 0.26f);
  m.box(at({0, -0.13f, -0.6f}), {0.12f, 0.1f, 0.12f});
  m.box(at({0, 0.13f, -0.6f}), {0.1f, 0.08f, 0.12f});
  m.useSlot(1);
  pinX(m, {0, 0, 0}, 0.04f, 0.3f);
  pinX(m, {0, 0, -2.0f}, 0.04f, 0.34f);
  return m;
}

// The outer arm, folded back over the boom: a knuckle up from its pin and a hollow box
// section along +z, 0.22 m above the pin, that the telescope slides in.
const float kArmRise = 0.22f;
Mesh craneArm() {
  Mesh m;
  m.useSlot(0);
  for (float s : {-1.0f, 1.0f})
    beam(m, {s * 0.09f, -0.05f, -0.05f}, {s * 0.09f, kArmRise, 0.3f}, {0.03f, 0.16f});
  beam(m, {0, kArmRise, 0.1f}, {0, kArmRise, 2.0f}, {0.18f, 0.18f}, 0.02f);
  m.box(at({0, kArmRise, 1.98f}), {0.21f, 0.21f, 0.05f}, 0.01f);  // the collar at its mouth
  m.box(at({0, 0.12f, 0.4f}), {0.1f, 0.06f, 0.1f});               // the arm ram's lug
  m.useSlot(1);
  pinX(m, {0, 0, 0}, 0.04f, 0.24f);
  return m;
}

// The telescope: the inner box that slides out of the arm, and a head at its end whose clevis
// reaches down to the tool's pin at (0, 0, 1).
Mesh craneTelescope() {
  Mesh m;
  m.useSlot(1);
  beam(m, {0, kArmRise, -0.45f}, {0, kArmRise, 0.95f}, {0.13f, 0.13f});
  m.useSlot(0);
  m.box(at({0, kArmRise, 1.0f}), {0.18f, 0.18f, 0.12f}, 0.02f);
  for (float s : {-1.0f, 1.0f}) m.box(at({s * 0.07f, 0.08f, 1.0f}), {0.03f, 0.22f, 0.1f});
  m.useSlot(1);
  pinX(m, {0, 0, 1.0f}, 0.025f, 0.18f);
  return m;
}

// The tool link hanging from its pin to the rotator at (0, -0.2, 0).
Mesh craneTool() {
  Mesh m;
  m.useSlot(0);
  beam(m, {0, 0.03f, 0}, {0, -0.15f, 0}, {0.1f, 0.1f}, 0.01f);
  pinX(m, {0, 0, 0}, 0.045f, 0.1f);
  return m;
}

// The rotator: a round motor housing and the yoke that carries the two claws' pins.
Mesh craneRotator() {
  Mesh m;
  m.useSlot(1);
  m.cylinder(at({0, 0.02f, 0}), 0.09f, 0.08f, 14);
  m.useSlot(0);
  m.box(at({0, -0.03f, 0}), {0.32f, 0.05f, 0.12f}, 0.01f);
  m.useSlot(1);
  for (float s : {-1.0f, 1.0f}) pinX(m, {s * 0.12f, 0, 0}, 0.035f, 0.08f);
  return m;
}

// One claw of the grapple (`s` = -1 left, +1 right): a curved tine from its pin down, hooking
// under the middle toward the other claw.
Mesh craneClaw(float s) {
  Mesh m;
  const float dir = s < 0 ? 1.0f : -1.0f;  // the left tine hangs forward, the right one back
  const Vec3 p0(0, 0, 0), p1(0, -0.22f, dir * 0.14f), p2(0, -0.45f, dir * 0.1f),
      p3(0, -0.58f, dir * -0.04f);
  m.useSlot(0);
  beam(m, p0, p1, {0.06f, 0.07f});
  beam(m, p1, p2, {0.06f, 0.07f});
  m.useSlot(1);
  beam(m, p2, p3, {0.06f, 0.05f});
  pinX(m, p0, 0.045f, 0.07f);
  return m;
}

// An outrigger beam in its paw's frame (`s` = -1 left, +1 right): the beam runs inward into the
// crane's sleeve, and the leg's sleeve stands at its outer end with the leg ram above it.
Mesh cranePaw(float s) {
  Mesh m;
  m.useSlot(0);
  beam(m, {s * 0.08f, 0, 0}, {-s * 0.95f, 0, 0}, {0.15f, 0.15f}, 0.01f);
  m.box(at({0, 0.04f, 0}), {0.2f, 0.36f, 0.2f}, 0.02f);
  m.box(at({0, 0.27f, 0}), {0.12f, 0.1f, 0.12f});
  return m;
}

// The leg that slides down out of the paw's sleeve, with its foot pad at (0, -0.45, 0).
Mesh craneLeg() {
  Mesh m;
  m.useSlot(1);
  m.box(at({0, -0.15f, 0}), {0.13f, 0.6f, 0.13f}, 0.01f);
  m.useSlot(0);
  m.cylinder(at({0, -0.43f, 0}), 0.06f, 0.05f, 10);
  m.box(at({0, -0.47f, 0}), {0.34f, 0.05f, 0.34f}, 0.01f);
  return m;
}

// ---- Flat-bed trailer --------------------------------------------------------------------
// A plank floor on bearers, drop sides of boards between corner stakes, and the headboard.
Mesh flatBed() {
  Mesh m;
  const float width = 1.8f, length = 3.0f;
  m.useSlot(0);  // the boards
  for (int i = 0; i < 9; ++i) {
    const float x = -width * 0.5f + 0.1f + 0.2f * static_cast<float>(i);
    m.box(at({x, 0.02f, 0}), {0.19f, 0.06f, length});
  }
  for (float s : {-1.0f, 1.0f})
    for (float y : {0.14f, 0.3f, 0.46f})
      m.box(at({s * 0.87f, y, 0}), {0.05f, 0.15f, length - 0.1f}, 0.01f);
  for (float y : {0.14f, 0.3f, 0.46f, 0.62f})
    m.box(at({0, y, 1.47f}), {width - 0.1f, 0.15f, 0.05f}, 0.01f);
  for (float y : {0.14f, 0.3f, 0.46f})
    m.box(at({0, y, -1.47f}), {width - 0.1f, 0.15f, 0.05f}, 0.01f);
  m.useSlot(1);  // stakes, bearers and the hinges of the drop sides
  for (float sx : {-1.0f, 1.0f}) {
    for (float z : {-1.47f, 0.0f, 1.47f}) m.box(at({sx * 0.9f, 0.3f, z}), {0.06f, 0.56f, 0.06f});
    m.box(at({sx * 0.9f, 0.66f, 1.47f}), {0.06f, 0.2f, 0.06f});
  }
  for (int i = 0; i < 4; ++i)
    m.box(at({0, -0.05f, -1.2f + 0.8f * static_cast<float>(i)}), {1.85f, 0.06f, 0.08f});
  for (float sx : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) m.box(at({sx * 0.9f, 0.1f, z * 0.8f}), {0.03f, 0.06f, 0.12f});
  return m;
}

}  // namespace

std::vector<Model> implementModels() {
  std::vector<Model> out;
  out.push_back(single("ram_barrel.glb", {paint}, "Barrel", ramBarrel()));
  out.push_back(single("ram_rod.glb", {steel}, "Rod", ramRod()));
  out.push_back(single("backhoe_frame.glb", {paint, steel}, "Frame", backhoeFrame()));
  out.push_back(single("backhoe_valves.glb", {dark, steel}, "Valves", backhoeValves()));
  out.push_back(single("backhoe_paw_l.glb", {paint, steel}, "Paw FL", backhoePaw(-1)));
  out.push_back(single("backhoe_paw_r.glb", {paint, steel}, "Paw FR", backhoePaw(1)));
  out.push_back(single("backhoe_swivel.glb", {paint, steel}, "Swivel", backhoeSwivel()));
  out.push_back(single("backhoe_boom.glb", {paint, steel}, "Boom", backhoeBoom()));
  out.push_back(single("backhoe_stick.glb", {paint, steel}, "Stick", backhoeStick()));
  out.push_back(single("backhoe_bucket_l.glb", {paint, steel}, "Bucket L", clamHalf(-1)));
  out.push_back(single("backhoe_bucket_r.glb", {paint, steel}, "Bucket R", clamHalf(1)));
  out.push_back(single("shovel_frame.glb", {paint, steel}, "Frame", shovelFrame()));
  out.push_back(single("shovel_blade.glb", {paint, steel}, "Blade", shovelBlade()));
  out.push_back(single("crane_base.glb", {paint, steel}, "Pedestal", craneBase()));
  out.push_back(single("crane_turret.glb", {paint, steel}, "Turret", craneTurret()));
  out.push_back(single("crane_boom.glb", {paint, steel}, "Boom", craneBoom()));
  out.push_back(single("crane_arm.glb", {paint, steel}, "Arm", craneArm()));
  out.push_back(single("crane_telescope.glb", {paint, steel}, "Telescope", craneTelescope()));
  out.push_back(single("crane_tool.glb", {paint}, "Tool", craneTool()));
  out.push_back(single("crane_rotator.glb", {paint, steel}, "Rotator", craneRotator()));
  out.push_back(single("crane_claw_l.glb", {paint, steel}, "Claw L", craneClaw(-1)));
  out.push_back(single("crane_claw_r.glb", {paint, steel}, "Claw R", craneClaw(1)));
  out.push_back(single("crane_paw_l.glb", {paint}, "Paw L", cranePaw(-1)));
  out.push_back(single("crane_paw_r.glb", {paint}, "Paw R", cranePaw(1)));
  out.push_back(single("crane_leg.glb", {paint, steel}, "Leg", craneLeg()));
  out.push_back(single("flat_bed.glb", {wood, dark}, "Bed", flatBed()));
  return out;
}

}  // namespace furrow::models
