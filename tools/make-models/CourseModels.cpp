// The markers of a course and the farm-house chimney, each drawn in the frame of the prefab node
// that shows it (assets/prefabs/course_gate.json, chimney.json).
//
// A gate's posts and banner are split in two models: the body, whose single slot takes the
// marker colour a scene gives the gate (yellow for a course, white for the finish), and the trim
// in fixed colours (dark bands and chevrons, stone footings), which a child node draws. So a
// scene's colour override still recolours the whole gate while its stripes stay dark.

#include <cmath>

#include "tools/make-models/Recipes.h"

namespace furrow::models {

namespace {

using namespace palette;

const ModelMaterial kMarker{"mission_marker", {0.98f, 0.70f, 0.10f, 1}};
const ModelMaterial kStone{"gravel", {0.62f, 0.58f, 0.50f, 1}};
const ModelMaterial kBrick{"brick", {0.58f, 0.24f, 0.17f, 1}};
const ModelMaterial kPot{"mill_roof", {0.45f, 0.20f, 0.14f, 1}};

// A gate post stands on the ground 1.5 m below its node (the posts' nodes sit half their old
// 3 m box up) and its banner hangs between the posts' tops, 6 m apart.
constexpr float kGround = -1.5f;      // the ground, in the post's frame
constexpr float kPostRadius = 0.14f;  // metres
constexpr float kPostTop = 2.05f;     // top of the shaft, in the post's frame
constexpr int kPostSides = 8;         // round enough at a course's distances
constexpr float kPostGap = 6.0f;      // between the posts' centres
constexpr float kBannerBottom = -0.25f, kBannerTop = 0.45f;  // in the banner's frame

// The post's body in the marker colour: a round shaft with a capped top, and a short mast with a
// pennant flying outward (toward -x: the right post is turned half round).
Mesh gatePost() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{kPostRadius, kGround + 0.25f},
           {kPostRadius, kPostTop},
           {kPostRadius + 0.04f, kPostTop},
           {kPostRadius + 0.04f, kPostTop + 0.08f},
           {0.08f, kPostTop + 0.18f},
           {0, kPostTop + 0.2f}},
          kPostSides);
  m.cylinder(at({0, kPostTop + 0.55f, 0}), 0.025f, 0.7f, 5, false);
  m.prism(at({0, 0, 0}), {{0, kPostTop + 0.86f}, {0, kPostTop + 0.5f}, {-0.7f, kPostTop + 0.7f}},
          0.03f);
  return m;
}

// The post's trim: dark bands round the shaft (slot 0) over a stone footing (slot 1).
Mesh gatePostTrim() {
  Mesh m;
  m.useSlot(0);
  const float band = 0.3f;  // each band and each gap between them, metres
  for (float y = kGround + 0.55f; y + band <= kPostTop; y += 2 * band)
    m.lathe(at({0, 0, 0}), {{kPostRadius + 0.008f, y}, {kPostRadius + 0.008f, y + band}},
            kPostSides);
  m.lathe(at({0, 0, 0}),
          {{0.24f, kGround + 0.25f}, {0.24f, kGround + 0.3f}, {kPostRadius, kGround + 0.34f}},
          kPostSides);  // the base flange
  m.useSlot(1);
  m.box(at({0, kGround + 0.12f, 0}), {0.6f, 0.3f, 0.6f});
  return m;
}

// The banner's board in the marker colour, between the posts below their caps.
Mesh gateBanner() {
  Mesh m;
  m.useSlot(0);
  const float width = kPostGap - 2 * kPostRadius;
  m.box(at({0, (kBannerBottom + kBannerTop) * 0.5f, 0}),
        {width, kBannerTop - kBannerBottom, 0.08f});
  return m;
}

// One arm of a chevron pointing down, centred at x = 0: `side` -1 draws the left arm.
std::vector<Vec2> chevronArm(float side) {
  const float top = 0.25f, apex = -0.25f, reach = 0.42f, stroke = 0.17f;
  return {
      {side * reach, top}, {side * (reach - stroke), top}, {0, apex + stroke * 1.4f}, {0, apex}};
}

// The banner's trim, dark: a tube along its top and bottom edges from post to post, and
// chevrons on both faces pointing down at the way through.
Mesh gateBannerTrim() {
  Mesh m;
  m.useSlot(0);
  for (float y : {kBannerBottom, kBannerTop})
    m.cylinder(at({0, y, 0}, kZ, 90), 0.05f, kPostGap, 8, false);
  const float centre = (kBannerBottom + kBannerTop) * 0.5f;
  for (float x : {-1.8f, 0.0f, 1.8f})
    for (float side : {-1.0f, 1.0f}) m.prism(at({x, centre, 0}), chevronArm(side), 0.1f);
  return m;
}

// A square shaft narrowing from `h0` (half width) at `y0` to `h1` at `y1`, open at the bottom.
void frustum(Mesh& m, float y0, float y1, float h0, float h1) {
  const float rise = y1 - y0, lean = h0 - h1;
  for (int face = 0; face < 4; ++face) {
    const float turn = 90.0f * static_cast<float>(face) * kDegToRad;
    const Vec3 out(std::sin(turn), 0, std::cos(turn)), along(std::cos(turn), 0, -std::sin(turn));
    const Vec3 normal = glm::normalize(out * rise + Vec3(0, lean, 0));
    m.quad(out * h0 - along * h0 + Vec3(0, y0, 0), out * h0 + along * h0 + Vec3(0, y0, 0),
           out * h1 + along * h1 + Vec3(0, y1, 0), out * h1 - along * h1 + Vec3(0, y1, 0), normal);
  }
  m.quad({-h1, y1, -h1}, {-h1, y1, h1}, {h1, y1, h1}, {h1, y1, -h1}, kY);
}

// A brick chimney in its stack's frame (the stack's node sits 0.9 m above the chimney's foot on
// the roof, the smoke 1.8 m above the stack's node): a shaft narrowing a little up to a corbelled
// crown of two courses, a stone cap and a clay pot the smoke rises from. It stands 2.3 m above
// its foot, so it clears a farm-house roof by a metre or so. Slots: brick, stone, clay.
Mesh chimney() {
  Mesh m;
  m.useSlot(0);
  frustum(m, -1.0f, 1.36f, 0.38f, 0.32f);  // from just inside the roof's slope
  m.box(at({0, 1.41f, 0}), {0.74f, 0.1f, 0.74f});
  m.box(at({0, 1.5f, 0}), {0.82f, 0.08f, 0.82f});
  m.useSlot(1);
  m.box(at({0, 1.58f, 0}), {0.88f, 0.08f, 0.88f});
  m.useSlot(2);
  m.lathe(at({0, 0, 0}),
          {{0.15f, 1.62f},
           {0.12f, 1.84f},
           {0.145f, 1.86f},
           {0.145f, 1.92f},
           {0.1f, 1.92f},
           {0.1f, 1.78f},
           {0, 1.78f}},
          10);
  return m;
}

}  // namespace

std::vector<Model> courseModels() {
  std::vector<Model> out;
  out.push_back(single("course_gate_post.glb", {kMarker}, "Post", gatePost()));
  out.push_back(single("course_gate_post_trim.glb", {dark, kStone}, "Bands", gatePostTrim()));
  out.push_back(single("course_gate_banner.glb", {kMarker}, "Banner", gateBanner()));
  out.push_back(single("course_gate_banner_trim.glb", {dark}, "Chevrons", gateBannerTrim()));
  out.push_back(single("chimney.glb", {kBrick, kStone, kPot}, "Stack", chimney()));
  return out;
}

}  // namespace furrow::models
