// The farm around the machines: buildings, trees, bales, fences and crops. Buildings stand on
// their node (y = 0 at the ground) unless a recipe says otherwise.

#include <cmath>

#include "tools/make-models/Recipes.h"

namespace furrow::models {

namespace {

// A fixed pseudo-random value in [0, 1) for `x`, the same on every run.
float noise1(float x) {
  const float s = std::sin(x * 12.9898f) * 43758.5453f;
  return s - std::floor(s);
}

const ModelMaterial kWall{"house_wall", {0.90f, 0.86f, 0.78f, 1}};
const ModelMaterial kRoof{"mill_roof", {0.45f, 0.20f, 0.14f, 1}};
const ModelMaterial kTrim{"trim_white", {0.95f, 0.95f, 0.93f, 1}};
const ModelMaterial kWindow{"window_dark", {0.18f, 0.24f, 0.30f, 1}};
const ModelMaterial kBarn{"barn_red", {0.62f, 0.13f, 0.10f, 1}};
const ModelMaterial kRoofGrey{"roof_grey", {0.36f, 0.38f, 0.40f, 1}};
const ModelMaterial kSilo{"silo_metal", {0.78f, 0.80f, 0.82f, 1}};
const ModelMaterial kBark{"bark", {0.36f, 0.25f, 0.16f, 1}};
const ModelMaterial kLeaf{"leaf_green", {0.22f, 0.46f, 0.16f, 1}};
const ModelMaterial kLeafDark{"leaf_dark", {0.13f, 0.33f, 0.14f, 1}};
const ModelMaterial kHay{"hay", {0.86f, 0.72f, 0.38f, 1}};
const ModelMaterial kHayEnd{"hay_end", {0.74f, 0.58f, 0.28f, 1}};
const ModelMaterial kCrop{"crop_green", {0.36f, 0.62f, 0.18f, 1}};
const ModelMaterial kGrassTuft{"grass_tuft", {0.33f, 0.55f, 0.18f, 1}};
const ModelMaterial kFence{"fence_wood", {0.58f, 0.44f, 0.30f, 1}};

// A gable roof over a `width` x `depth` plan, its ridge along z, from `eaves` up by `rise`.
void gableRoof(Mesh& m, float width, float depth, float eaves, float rise, float overhang) {
  const float hw = width * 0.5f + overhang, hd = depth * 0.5f + overhang;
  const float slope = std::sqrt(hw * hw + rise * rise);
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 n = glm::normalize(Vec3(side * rise / slope, hw / slope, 0));
    m.quad({side * hw, eaves, -hd}, {side * hw, eaves, hd}, {0, eaves + rise, hd},
           {0, eaves + rise, -hd}, n);
    // Underside, so the overhang is not see-through from below.
    m.quad({side * hw, eaves - 0.01f, -hd}, {0, eaves + rise - 0.01f, -hd},
           {0, eaves + rise - 0.01f, hd}, {side * hw, eaves - 0.01f, hd}, -n);
  }
}

// The two triangular wall ends under a gable.
void gableEnds(Mesh& m, float width, float depth, float eaves, float rise) {
  const float hw = width * 0.5f;
  m.prism(at({0, 0, 0}), {{-hw, eaves}, {hw, eaves}, {0, eaves + rise}}, depth);
}

void window(Mesh& m, const Mat4& place, float w, float h, int glassSlot, int trimSlot) {
  m.useSlot(trimSlot);
  m.box(place, {w + 0.16f, h + 0.16f, 0.06f});
  m.useSlot(glassSlot);
  m.box(place * at({0, 0, 0.02f}), {w, h, 0.06f});
  m.useSlot(trimSlot);
  m.box(place * at({0, 0, 0.05f}), {0.05f, h, 0.02f});
  m.box(place * at({0, 0, 0.05f}), {w, 0.05f, 0.02f});
}

// The farmhouse, centred on its walls (as the scenes' "Walls" nodes are): 6 x 4 x 9 m.
Mesh farmhouse() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {6, 4, 9});
  gableEnds(m, 6, 9, 2, 2.2f);
  m.useSlot(1);
  gableRoof(m, 6, 9, 2, 2.2f, 0.35f);
  for (float side : {-1.0f, 1.0f})
    for (float z : {-2.8f, 0.0f, 2.8f})
      window(m, at({side * 3.0f, 0.4f, z}, kY, side * 90), 1.0f, 1.2f, 3, 2);
  window(m, at({0, 0.4f, 4.5f}), 1.0f, 1.2f, 3, 2);
  window(m, at({0, 0.4f, -4.5f}, kY, 180), 1.0f, 1.2f, 3, 2);
  m.useSlot(4);  // the door and its step
  m.box(at({3.0f, -1.0f, -1.4f}), {0.1f, 2.0f, 1.0f});
  m.useSlot(2);
  m.box(at({3.2f, -1.95f, -1.4f}), {0.5f, 0.1f, 1.4f});
  m.box(at({0, -1.9f, 0}), {6.1f, 0.2f, 9.1f});  // the plinth
  return m;
}

Mesh barn() {
  Mesh m;
  const float w = 10, d = 14, h = 5;
  m.useSlot(0);  // red boards with white trim, a grey roof
  m.box(at({0, h * 0.5f, 0}), {w, h, d});
  gableEnds(m, w, d, h, 3.5f);
  m.useSlot(1);
  gableRoof(m, w, d, h, 3.5f, 0.5f);
  m.useSlot(2);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      m.box(at({sx * w * 0.5f, h * 0.5f, sz * d * 0.5f}), {0.25f, h, 0.25f});
  // The big doors on the front gable, with the white cross bracing barns have.
  m.box(at({0, 2.0f, d * 0.5f + 0.04f}), {4.6f, 4.2f, 0.08f});
  m.useSlot(0);
  m.box(at({0, 2.0f, d * 0.5f + 0.09f}), {4.2f, 3.9f, 0.06f});
  m.useSlot(2);
  for (float sx : {-1.0f, 1.0f}) {
    m.box(at({sx * 1.05f, 2.0f, d * 0.5f + 0.14f}, kZ, 28), {0.15f, 4.3f, 0.05f});
    m.box(at({sx * 1.05f, 2.0f, d * 0.5f + 0.14f}, kZ, -28), {0.15f, 4.3f, 0.05f});
  }
  m.box(at({0, 2.0f, d * 0.5f + 0.15f}), {0.12f, 3.9f, 0.05f});
  m.useSlot(3);  // the hay loft hatch
  m.box(at({0, 6.3f, d * 0.5f + 0.02f}), {1.4f, 1.2f, 0.06f});
  for (float z : {-4.0f, 0.0f, 4.0f}) window(m, at({w * 0.5f, 3.2f, z}, kY, 90), 1.0f, 0.8f, 3, 2);
  return m;
}

Mesh silo() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0, 0}, {2.2f, 0}, {2.2f, 11.0f}, {1.6f, 12.2f}, {0.3f, 12.8f}, {0, 12.8f}}, 24);
  m.useSlot(1);  // the hoops
  for (int i = 1; i < 7; ++i)
    m.lathe(at({0, 1.6f * static_cast<float>(i), 0}), {{2.23f, -0.05f}, {2.23f, 0.05f}}, 24);
  m.useSlot(1);  // the ladder
  for (float x : {-0.25f, 0.25f}) m.box(at({x, 6.0f, 2.28f}), {0.05f, 12.0f, 0.05f});
  for (int i = 0; i < 24; ++i)
    m.box(at({0, 0.4f + 0.5f * static_cast<float>(i), 2.28f}), {0.5f, 0.03f, 0.03f});
  return m;
}

Mesh shed() {
  Mesh m;
  const float w = 8, d = 6, h = 3.2f;
  m.useSlot(0);  // an open-fronted machine shed: posts, back and sides, a lean-to roof
  m.box(at({0, h * 0.5f, -d * 0.5f}), {w, h, 0.15f});
  for (float sx : {-1.0f, 1.0f}) m.box(at({sx * w * 0.5f, h * 0.5f, 0}), {0.15f, h, d});
  m.useSlot(1);
  for (float x : {-w * 0.5f, 0.0f, w * 0.5f})
    m.box(at({x, (h + 0.6f) * 0.5f, d * 0.5f}), {0.2f, h + 0.6f, 0.2f});
  m.useSlot(2);
  m.box(at({0, h + 0.35f, 0}, kX, -6), {w + 0.6f, 0.12f, d + 0.8f});
  return m;
}

// A broadleaf tree: a trunk and three faceted blobs of leaves, low-poly on purpose.
Mesh tree(float height, float seed) {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0, 0}),
          {{0.22f, 0}, {0.16f, height * 0.5f}, {0.08f, height * 0.75f}, {0, height * 0.75f}}, 7);
  const Vec3 blobs[] = {{0, height * 0.72f, 0},
                        {0.7f * std::cos(seed), height * 0.6f, 0.7f * std::sin(seed)},
                        {-0.6f * std::sin(seed), height * 0.84f, 0.5f * std::cos(seed)}};
  const float sizes[] = {1.5f, 1.1f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    m.useSlot(1);  // one leaf colour: a tree is two draws
    const float r = sizes[i] * height / 6.0f;
    std::vector<ProfilePoint> blob;
    for (int k = 0; k <= 4; ++k) {
      const float a = -kPi / 2 + kPi * static_cast<float>(k) / 4.0f;
      blob.push_back({r * std::cos(a) * (k == 0 || k == 4 ? 0.0f : 1.0f), r * std::sin(a) * 0.85f});
    }
    m.lathe(at(blobs[i], kY, seed * 40 + static_cast<float>(i) * 25), blob, 7);
  }
  return m;
}

Mesh pine(float height) {
  Mesh m;
  m.useSlot(0);
  m.cylinder(at({0, height * 0.12f, 0}), 0.15f, height * 0.24f, 6);
  m.useSlot(1);
  for (int i = 0; i < 3; ++i) {
    const float base = height * (0.2f + 0.22f * static_cast<float>(i)),
                r = height * (0.26f - 0.06f * static_cast<float>(i));
    m.lathe(at({0, base, 0}, kY, static_cast<float>(i) * 20), {{0, 0}, {r, 0}, {0, height * 0.38f}},
            8);
  }
  return m;
}

Mesh bush() {
  Mesh m;
  m.useSlot(0);
  const Vec3 at3[] = {{0, 0.35f, 0}, {0.45f, 0.28f, 0.1f}, {-0.35f, 0.3f, -0.2f}};
  for (int i = 0; i < 3; ++i) {
    const float r = i == 0 ? 0.55f : 0.4f;
    m.lathe(at(at3[i], kY, static_cast<float>(i) * 30),
            {{0, -r * 0.6f}, {r * 0.8f, -r * 0.5f}, {r, 0}, {r * 0.7f, r * 0.6f}, {0, r * 0.75f}},
            6);
  }
  return m;
}

// A round bale lying on its side, rolled along x.
Mesh roundBale() {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0.65f, 0}, kZ, 90), {{0.6f, -0.6f}, {0.65f, -0.55f}, {0.65f, 0.55f}, {0.6f, 0.6f}},
          20);
  m.useSlot(1);
  m.lathe(at({0, 0.65f, 0}, kZ, 90), {{0, -0.6f}, {0.6f, -0.6f}}, 20);
  m.lathe(at({0, 0.65f, 0}, kZ, 90), {{0.6f, 0.6f}, {0, 0.6f}}, 20);
  return m;
}

// A 12 m run of post-and-rail fence along x, starting at its node: one draw for three bays.
Mesh fence(Detail detail) {
  Mesh m(detail);
  m.useSlot(0);
  for (int i = 0; i <= 6; ++i)
    m.box(at({2.0f * static_cast<float>(i), 0.6f, 0}), {0.14f, 1.2f, 0.14f}, 0.02f);
  for (float y : {0.45f, 0.9f}) m.box(at({6.0f, y, 0.08f}), {12.0f, 0.1f, 0.04f});
  return m;
}

// A long boundary run of post-and-rail fence along x from its node, `length` m: a post every
// 2.4 m, two rails and a kick board. One draw for the whole side of a field.
Mesh fenceRun(float length) {
  Mesh m;
  m.useSlot(0);
  const int posts = static_cast<int>(std::round(length / 2.4f));
  const float step = length / static_cast<float>(posts);
  for (int i = 0; i <= posts; ++i) {
    const float k = static_cast<float>(i);
    const float lean = (noise1(k * 1.3f) - 0.5f) * 3.0f;  // old posts never stand quite straight
    m.box(at({step * k, 0.6f, 0}, kZ, lean), {0.14f, 1.2f, 0.14f});
  }
  for (float y : {0.5f, 0.95f}) m.box(at({length * 0.5f, y, 0.08f}), {length, 0.1f, 0.04f});
  m.box(at({length * 0.5f, 0.12f, 0.08f}), {length, 0.16f, 0.03f});
  return m;
}

// A belt of trees along x, `count` of them about `spacing` m apart, pines and broadleaves mixed
// with heights and offsets of their own: one draw per colour for a whole horizon of woodland.
Mesh treeLine(int count, float spacing) {
  Mesh m;
  for (int i = 0; i < count; ++i) {
    const float k = static_cast<float>(i);
    const float height = 6.0f + 3.0f * noise1(k * 1.7f);
    const Vec3 p(
        spacing * (k - static_cast<float>(count - 1) * 0.5f) + 2.0f * noise1(k * 3.1f) - 1.0f, 0,
        6.0f * noise1(k * 5.3f) - 3.0f);
    m.append(i % 3 == 1 ? tree(height * 0.8f, k) : pine(height), at(p, kY, k * 37.0f));
  }
  return m;
}

// The fence round a play area x0..x1 by z0..z1, all four sides in one draw.
Mesh fenceRing(float x0, float x1, float z0, float z1) {
  Mesh m;
  const Mesh along = fenceRun(x1 - x0), across = fenceRun(z1 - z0);
  m.append(along, at({x0, 0, z0}));
  m.append(along, at({x0, 0, z1}));
  m.append(across, at({x0, 0, z0}, kY, -90));
  m.append(across, at({x1, 0, z0}, kY, -90));
  return m;
}

// Woods on the hills beyond a play area: belts of trees along each side, one draw per colour.
Mesh woodsRing(float x0, float x1, float z0, float z1) {
  Mesh m;
  const Mesh belt = treeLine(14, 6.0f);
  const float cx = (x0 + x1) * 0.5f;
  m.append(belt, at({x0 - 9, 0, z0 + 40}, kY, 90));
  m.append(belt, at({x1 + 9, 0, z1 - 44}, kY, 90));
  m.append(belt, at({cx, 0, z1 + 9}));
  m.append(belt, at({cx + 4, 0, z0 - 9}));
  return m;
}

// A young plant to be picked up: crossed leaves on a short stem over a mound of earth, drawn
// about its node 0.4 m above the ground (as the seedlings stand), large enough to be seen from
// the chase camera.
Mesh seedling() {
  Mesh plant;  // built from the ground up
  plant.useSlot(1);
  plant.lathe(at({0, 0, 0}), {{0.3f, 0}, {0.2f, 0.07f}, {0, 0.1f}}, 10);
  plant.useSlot(0);
  plant.cylinder(at({0, 0.22f, 0}), 0.02f, 0.4f, 5);
  for (int k = 0; k < 5; ++k) {
    const float turn = 72.0f * static_cast<float>(k);
    const float tilt = 35.0f + 10.0f * static_cast<float>(k % 2);
    // A leaf: a flat diamond leaning out from the stem.
    plant.prism(
        at({0, 0.12f + 0.05f * static_cast<float>(k), 0}, kY, turn) * at({0, 0, 0}, kX, -tilt),
        {{0, 0}, {0.08f, 0.13f}, {0, 0.3f}, {-0.08f, 0.13f}}, 0.015f);
  }
  plant.lathe(at({0, 0.4f, 0}), {{0, 0}, {0.07f, 0.04f}, {0, 0.14f}}, 6);  // the bud
  Mesh m;
  m.append(plant, scaled(at({0, -0.4f, 0}), Vec3(1.6f)));
  return m;
}

// A heap of dug earth in a unit sphere's place (centred on its node, 1 m across and 1 m high,
// the heap's node scales it as it grows): a low mound with clods tumbled round its foot.
Mesh earthHeap() {
  Mesh m;
  m.useSlot(0);
  m.lathe(
      at({0, 0, 0}),
      {{0.5f, -0.5f}, {0.46f, -0.3f}, {0.36f, -0.06f}, {0.22f, 0.24f}, {0.08f, 0.46f}, {0, 0.5f}},
      11);
  for (int i = 0; i < 9; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 9.0f + noise1(static_cast<float>(i)),
                r = 0.36f + 0.12f * noise1(static_cast<float>(i) * 2.7f);
    const float size = 0.08f + 0.06f * noise1(static_cast<float>(i) * 5.1f);
    m.box(at({std::cos(a) * r, -0.46f, std::sin(a) * r}, Vec3(1, 1, 0.3f), 40.0f * noise1(a)),
          Vec3(size), size * 0.3f);
  }
  return m;
}

// A wooden crate of 1 m (the loads' nodes scale it): a frame of battens round plank faces.
Mesh crate() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {0.96f, 0.96f, 0.96f});
  m.useSlot(1);
  for (float a : {-0.46f, 0.46f})
    for (float b : {-0.46f, 0.46f}) {
      m.box(at({a, 0, b}), {0.1f, 1.0f, 0.1f});
      m.box(at({0, a, b}), {1.0f, 0.1f, 0.1f});
      m.box(at({a, b, 0}), {0.1f, 0.1f, 1.0f});
    }
  for (float side : {-1.0f, 1.0f}) {  // diagonal braces on the four sides
    m.box(at({0, 0, side * 0.49f}, kZ, 45), {1.2f, 0.09f, 0.03f});
    m.box(at({side * 0.49f, 0, 0}, kX, 45), {0.03f, 0.09f, 1.2f});
  }
  return m;
}

// A small square bale of 1 m (the loads' nodes scale it), bound by two strings of twine.
Mesh squareBale() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0, 0}), {1.0f, 1.0f, 1.0f}, 0.08f);
  m.useSlot(1);
  for (float x : {-0.25f, 0.25f}) {
    m.box(at({x, 0, 0}), {0.03f, 1.01f, 0.94f});
    m.box(at({x, 0, 0}), {0.03f, 0.94f, 1.01f});
  }
  return m;
}

// A five-bar field gate, 4 m, hinged at its node.
Mesh gate() {
  Mesh m;
  m.useSlot(0);
  m.box(at({0, 0.7f, 0}), {0.2f, 1.4f, 0.2f}, 0.03f);
  m.box(at({4.0f, 0.7f, 0}), {0.2f, 1.4f, 0.2f}, 0.03f);
  m.useSlot(1);
  for (int i = 0; i < 5; ++i)
    m.box(at({2.0f, 0.3f + 0.22f * static_cast<float>(i), 0.12f}), {3.7f, 0.08f, 0.04f});
  m.box(at({2.0f, 0.74f, 0.15f}, kZ, 14), {3.8f, 0.08f, 0.03f});
  for (float x : {0.2f, 3.8f}) m.box(at({x, 0.74f, 0.12f}), {0.08f, 1.0f, 0.05f});
  return m;
}

// Where each leaf of a patch of crop rows stands: `rows` rows 2.4 m apart toward +x, each of
// `plants` tufts of three crossed leaves along z. The near and the far model share the layout.
template <class Leaf>
void forEachCropLeaf(int rows, int plants, Leaf leaf) {
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < plants; ++i) {
      const float z = 0.4f * static_cast<float>(i) + 0.13f * static_cast<float>(row % 3);
      const float x = 2.4f * static_cast<float>(row);
      for (int k = 0; k < 3; ++k) {
        const float turn =
            60.0f * static_cast<float>(k) + 17.0f * static_cast<float>((i + row) % 5);
        leaf(at({x, 0, z}, kY, turn));
      }
    }
}

// A patch of crop rows: each leaf a thin wedge. One draw for the whole patch.
Mesh cropRows(int rows, int plants) {
  Mesh m;
  m.useSlot(0);
  forEachCropLeaf(rows, plants, [&m](const Mat4& place) {
    m.prism(place, {{-0.02f, 0}, {0.02f, 0}, {0.0f, 0.45f}}, 0.36f);
  });
  return m;
}

// The same rows as seen from afar: each leaf one upright quad where the full model has a thin
// wedge, lit alike from both sides; a sixth of the triangles.
Mesh cropRowsFar(int rows, int plants) {
  Mesh m;
  m.useSlot(0);
  forEachCropLeaf(rows, plants, [&m](const Mat4& place) {
    const auto corner = [&](float y, float along) { return Vec3(place * Vec4(0, y, along, 1)); };
    // Out of one face and a little up: the leaves catch the sun about as the wedges' faces
    // toward the eye do, some bright and some in shade.
    const Vec3 normal = glm::normalize(Vec3(place * Vec4(1, 0.3f, 0, 0)));
    m.quad(corner(0, -0.18f), corner(0, 0.18f), corner(0.45f, 0.18f), corner(0.45f, -0.18f),
           normal);
  });
  return m;
}

// Tufts of long grass scattered over a `size` m square centred on the node: blades leaning a
// little each way. Drawn only at the better qualities.
Mesh grassTufts(float size, int tufts) {
  Mesh m;
  m.useSlot(0);
  for (int i = 0; i < tufts; ++i) {
    const float k = static_cast<float>(i);
    const Vec3 p((noise1(k * 2.3f) - 0.5f) * size, 0, (noise1(k * 4.7f + 1) - 0.5f) * size);
    for (int b = 0; b < 3; ++b) {
      const float lean = (noise1(k * 7.1f + static_cast<float>(b)) - 0.5f) * 30.0f;
      const float height = 0.35f + 0.3f * noise1(k + static_cast<float>(b) * 9.0f);
      m.prism(at(p, kY, 60.0f * static_cast<float>(b) + k * 13.0f) * at({0, 0, 0}, kX, lean),
              {{-0.04f, 0}, {0.04f, 0}, {0.0f, height}}, 0.02f);
    }
  }
  return m;
}

// The paint on a 6 m wide road `length` m long along z, centred on its node: dashed centre
// line, solid edge lines, and stop lines either side of a crossing `gap` m wide centred at
// z = `gapAt`. Flat quads just above the road's surface, one draw.
Mesh roadMarkings(float length, float gap, float gapAt) {
  Mesh m;
  m.useSlot(0);
  const Vec3 up(0, 1, 0);
  auto strip = [&](float x0, float x1, float z0, float z1) {
    m.quad({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, up);
  };
  const float half = length * 0.5f, clear = gap * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    const float from = gapAt + side * clear, to = side * half;  // from the crossing to the end
    const float run = std::abs(to - from);
    for (float d = 1.0f; d + 3.0f < run; d += 9.0f)  // 3 m dashes with 6 m gaps
      strip(-0.075f, 0.075f, from + side * d, from + side * (d + 3.0f));
    for (float x : {-2.75f, 2.75f})
      strip(x - 0.06f, x + 0.06f, std::min(from, to), std::max(from, to));
    // The stop line across the lane that arrives at the crossing (traffic keeps right).
    const float x0 = side > 0 ? -2.8f : 0.0f;
    strip(x0, x0 + 2.8f, from + side * 0.6f, from + side * 1.0f);
  }
  return m;
}

// The paint on a 6 m road `length` m long along z through crossings `gap` m wide at each of
// `gapsAt` (z, ascending): dashed centre line and edge lines between them, no stop lines (the
// scene draws its own where its lights stand).
Mesh roadMarkingsThrough(float length, float gap, const std::vector<float>& gapsAt) {
  Mesh m;
  m.useSlot(0);
  const Vec3 up(0, 1, 0);
  auto strip = [&](float x0, float x1, float z0, float z1) {
    m.quad({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, up);
  };
  std::vector<float> ends{-length * 0.5f};
  for (float g : gapsAt) {
    ends.push_back(g - gap * 0.5f);
    ends.push_back(g + gap * 0.5f);
  }
  ends.push_back(length * 0.5f);
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    const float from = ends[i], to = ends[i + 1];
    for (float d = from + 1.0f; d + 3.0f < to; d += 9.0f) strip(-0.075f, 0.075f, d, d + 3.0f);
    for (float x : {-2.75f, 2.75f}) strip(x - 0.06f, x + 0.06f, from, to);
  }
  return m;
}

// A pond with a muddy bank and a few reeds, `radius` m of open water, on its node.
Mesh pond(float radius) {
  Mesh m;
  m.useSlot(0);
  m.lathe(at({0, 0.03f, 0}), {{radius, 0}, {0, 0}}, 28);
  m.useSlot(1);
  m.lathe(at({0, 0, 0}), {{radius + 1.4f, 0.0f}, {radius + 0.4f, 0.06f}, {radius - 0.2f, 0.02f}},
          28);
  m.useSlot(2);
  for (int i = 0; i < 14; ++i) {
    const float a =
        2 * kPi * static_cast<float>(i) / 14.0f + 0.3f * std::sin(static_cast<float>(i) * 7.0f);
    const float r = radius + 0.1f + 0.3f * std::cos(static_cast<float>(i) * 3.0f);
    m.lathe(at({std::cos(a) * r, 0, std::sin(a) * r}),
            {{0.05f, 0}, {0, 1.0f + 0.3f * std::sin(static_cast<float>(i))}}, 4);
  }
  return m;
}

}  // namespace

std::vector<Model> farmModels() {
  std::vector<Model> out;
  out.push_back(
      single("farmhouse.glb", {kWall, kRoof, kTrim, kWindow, kFence}, "Farm House", farmhouse()));
  out.push_back(single("barn.glb", {kBarn, kRoofGrey, kTrim, kWindow}, "Barn", barn()));
  out.push_back(single("silo.glb", {kSilo, kRoofGrey}, "Silo", silo()));
  out.push_back(single("shed.glb", {kFence, kBark, kRoofGrey}, "Shed", shed()));
  out.push_back(single("tree_oak.glb", {kBark, kLeafDark}, "Tree", tree(6.5f, 0.7f)));
  out.push_back(single("tree_birch.glb", {kBark, kLeaf}, "Tree", tree(5.0f, 2.1f)));
  out.push_back(single("tree_pine.glb", {kBark, kLeafDark}, "Tree", pine(8.0f)));
  out.push_back(single("bush.glb", {kLeafDark}, "Bush", bush()));
  out.push_back(single("hay_bale.glb", {kHay, kHayEnd}, "Hay Bale", roundBale()));
  out.push_back(single("fence.glb", {kFence}, "Fence", fence(Detail::kFull)));
  out.push_back(single("fence_far.glb", {kFence}, "Fence", fence(Detail::kCoarse)));
  out.push_back(single("gate.glb", {kFence, kTrim}, "Gate", gate()));
  out.push_back(single("fence_run.glb", {kFence}, "Fence", fenceRun(66)));
  // The career levels' play area (tools/make-levels.py): x -31..31, z -29..103.
  out.push_back(single("career_fence.glb", {kFence}, "Fence", fenceRing(-31, 31, -29, 103)));
  out.push_back(
      single("career_woods.glb", {kBark, kLeafDark}, "Woods", woodsRing(-31, 31, -29, 103)));
  out.push_back(
      single("seedling.glb",
             {{"plant_green", {0.20f, 0.70f, 0.18f, 1}}, {"soil", {0.42f, 0.30f, 0.19f, 1}}},
             "Seedling", seedling()));
  out.push_back(
      single("crate.glb", {kFence, {"wood", {0.45f, 0.30f, 0.17f, 1}}}, "Crate", crate()));
  out.push_back(single("square_bale.glb", {kHay, kHayEnd}, "Bale", squareBale()));
  out.push_back(
      single("earth_heap.glb", {{"soil", {0.42f, 0.30f, 0.19f, 1}}}, "Earth", earthHeap()));
  out.push_back(single("crop_rows.glb", {kCrop}, "Crop Rows", cropRows(6, 40)));
  out.push_back(single("crop_rows_far.glb", {kCrop}, "Crop Rows", cropRowsFar(6, 40)));
  out.push_back(single("grass_tufts.glb", {kGrassTuft}, "Grass", grassTufts(16, 120)));
  out.push_back(single("tree_line.glb", {kBark, kLeafDark}, "Tree Line", treeLine(14, 6.0f)));
  const ModelMaterial paint{"road_paint", {0.93f, 0.93f, 0.88f, 1}};
  out.push_back(single("road_markings_120.glb", {paint}, "Road Markings", roadMarkings(120, 6, 0)));
  out.push_back(single("road_markings_240.glb", {paint}, "Road Markings", roadMarkings(240, 6, 0)));
  // Free mode's east-west road, whose crossing lies 24 m east of its middle.
  out.push_back(
      single("road_markings_240_east.glb", {paint}, "Road Markings", roadMarkings(240, 6, 24)));
  // The traffic lesson's road north from the yard, across its two crossroads.
  out.push_back(single("road_markings_traffic.glb", {paint}, "Road Markings",
                       roadMarkingsThrough(130, 7, {-25, 20})));
  out.push_back(single(
      "pond.glb", {{"water", {0.22f, 0.42f, 0.62f, 1}}, {"soil", {0.42f, 0.30f, 0.19f, 1}}, kLeaf},
      "Pond", pond(5)));
  return out;
}

}  // namespace furrow::models
