/*
 * Turns the renderers listed in a RenderWorld into batches of instanced draws for one view.
 * build() stores the view and its frustum planes first, because the culling tests read them from
 * the plan. Renderers that pass are broken into pieces in an opaque or a see-through list; the
 * grouping steps sort those lists, and append() turns runs of one look into batches over one
 * shared instance array. Batches point at meshes and textures they don't own, and the next build()
 * replaces the results.
 */
#include "platform/render/DrawPlan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Node.h"

namespace furrow {

namespace {

const Material kNoMaterial("none");

// The small tolerance lets an alpha of 0.9995 count as opaque instead of sending the piece through
// back-to-front sorting.
bool isOpaque(const Material& m) {
  return m.color.a >= 0.999f;
}

uint32_t trianglesOf(const MeshShape& mesh, int part) {
  if (part >= 0) return mesh.parts[static_cast<size_t>(part)].indexCount / 3;
  uint32_t n = 0;
  for (const MeshPart& p : mesh.parts) n += p.indexCount / 3;
  return n;
}

// The material a part of `r` is drawn with: a part whose slot the renderer lacks takes the first
// slot's.
const Material& materialOf(const MeshRenderer& r, const MeshPart& part) {
  const Material* m = r.drawnMaterial(part.slot < r.materialCount() ? part.slot : 0);
  return m ? *m : kNoMaterial;
}

bool allOpaque(const MeshRenderer& r, const MeshShape& mesh) {
  for (const MeshPart& part : mesh.parts)
    if (!isOpaque(materialOf(r, part))) return false;
  return true;
}

// A transform with a negative determinant mirrors the mesh and so turns its winding over.
Facing placedFacing(Facing facing, const Mat4& model) {
  // Two-sided stays as it is. A scale of (1, 1, -1) has determinant -1 and swaps clockwise for
  // counter-clockwise; the back lamps of a signal head are mirrored that way.
  if (facing == Facing::kTwoSided || glm::determinant(glm::mat3(model)) >= 0) return facing;
  return facing == Facing::kClockwise ? Facing::kCounterClockwise : Facing::kClockwise;
}

// Pieces with equal keys may share a draw call, so whatever can't vary per instance belongs in the
// key. Texture addresses become integers to give the sort a well-defined order.
auto lookOf(const DrawBatch& b) {
  return std::make_tuple(b.mesh->id, b.part, reinterpret_cast<uintptr_t>(b.texture), b.unlit,
                         b.receiveShadows, b.facing);
}

}  // namespace

void DrawInstance::setModel(const Mat4& m) {
  for (int r = 0; r < 3; ++r) rows[r] = Vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
}

Mat4 DrawInstance::model() const {
  return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

DrawCounts& DrawCounts::operator+=(const DrawCounts& o) {
  draws += o.draws;
  instances += o.instances;
  triangles += o.triangles;
  culled += o.culled;
  return *this;
}

DrawPlan::DrawPlan() {
  opaquePieces_.reserve(512);
  transparentPieces_.reserve(64);
  opaque_.reserve(256);
  transparent_.reserve(64);
  instances_.reserve(512);
}

void DrawPlan::build(const RenderWorld& world, MeshSource& meshes, const DrawView& view) {
  view_ = view;
  // The frustum's planes from the clip-space matrix (rows of a column-major matrix): -w <= x, y,
  // z <= w.
  const Mat4& m = view.viewProjection;
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
      row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1,
                          row3 - row1, row3 + row2, row3 - row2};
  std::copy(std::begin(planes), std::end(planes), planes_);
  opaquePieces_.clear();
  transparentPieces_.clear();
  // Reset before the renderers are added, since culling counts as it goes; the other totals wait
  // until the batches are complete.
  counts_ = {};
  for (const MeshRenderer* r : world.renderers.items())
    if (r->minQuality <= view.qualityLevel && r->node().activeInHierarchy())
      addRenderer(*r, meshes);
  instances_.clear();
  groupOpaque();
  groupTransparent();
  for (const auto* list : {&opaque_, &transparent_})
    for (const DrawBatch& b : *list) {
      ++counts_.draws;
      counts_.instances += b.instanceCount;
      counts_.triangles += static_cast<size_t>(b.instanceCount) * b.triangles;
    }
}

namespace {

// The centre and half size of the world box round `box` placed by `model`.
void worldBox(const MeshBox& box, const Mat4& model, Vec3& centre, Vec3& extent) {
  centre = Vec3(model * Vec4((box.min + box.max) * 0.5f, 1));
  const Vec3 half = (box.max - box.min) * 0.5f;
  const glm::mat3 turn(model);
  // Absolute values of the columns give the half size of the axis-aligned box round the turned
  // one: (2, 1, 5) turned 90 degrees about y becomes (5, 1, 2).
  extent = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
}

}  // namespace

bool DrawPlan::inFrustum(Vec3 centre, Vec3 extent) const {
  if (!view_.frustum) return true;
  for (const Vec4& p : planes_) {
    const Vec3 n(p);
    // The box is dropped only if even its corner farthest along the inward normal is outside one
    // plane. The planes needn't be normalised, as both sides scale alike. A box just outside a
    // frustum corner may pass, which costs a draw but loses nothing visible.
    if (glm::dot(n, centre) + p.w < -glm::dot(glm::abs(n), extent)) return false;
  }
  return true;
}

bool DrawPlan::partInView(const MeshShape& mesh, size_t part, const Mat4& model) const {
  // A mesh of one part was already tested whole by sees(), and a part without a box of its own is
  // kept.
  if (mesh.parts.size() < 2 || part >= mesh.partBounds.size()) return true;
  Vec3 centre, extent;
  worldBox(mesh.partBounds[part], model, centre, extent);
  return inFrustum(centre, extent);
}

bool DrawPlan::sees(const MeshShape& mesh, const Mat4& model, Placement& at) const {
  Vec3 centre, extent;
  worldBox({mesh.boundsMin, mesh.boundsMax}, model, centre, extent);
  const float radius = glm::length(extent);
  const float distance = glm::length(centre - view_.eye);
  at = {distance, centre - extent, centre + extent};
  if (radius <= 0) return false;            // scaled to nothing
  const float nearest = distance - radius;  // of the box's sphere, metres
  if (nearest > view_.drawDistance) return false;
  // With the eye inside the sphere, nearest is not positive and this test is skipped. With
  // minAngularSize 0.01, a radius of 1 at distance 151 gives 1 < 1.5 and is dropped.
  if (nearest > 0 && radius < view_.minAngularSize * nearest) return false;
  return inFrustum(centre, extent);
}

void DrawPlan::addRenderer(const MeshRenderer& r, MeshSource& meshes) {
  if (r.mesh == "box" && r.materialCount() >= 3) return addSignalHead(r, meshes);
  const MeshShape& near = meshes.shape(r.mesh);
  Placement at;
  if (!sees(near, r.node().localToWorld(), at)) {
    ++counts_.culled;
    return;
  }
  // The distance comes from the near mesh's box, and the far mesh is not tested again as a whole.
  // A farDistance of 200 with a scale of 0.5 switches beyond 100.
  const bool far = !r.farMesh.empty() && at.distance > r.farDistance * view_.farMeshScale;
  const MeshShape& mesh = far ? meshes.shape(r.farMesh) : near;
  if (view_.casters) return addCaster(r, mesh, at);
  const Mat4& model = r.node().localToWorld();
  for (size_t i = 0; i < mesh.parts.size(); ++i)
    if (partInView(mesh, i, model))
      add(r, mesh, static_cast<int>(i), model, &materialOf(r, mesh.parts[i]), false, at);
}

void DrawPlan::addCaster(const MeshRenderer& r, const MeshShape& mesh, const Placement& at) {
  if (!r.castShadows) return;
  // A caster made only of opaque parts draws its whole mesh in one go; see-through parts (glass)
  // cast nothing.
  if (allOpaque(r, mesh)) return add(r, mesh, -1, r.node().localToWorld(), &kNoMaterial, false, at);
  for (size_t i = 0; i < mesh.parts.size(); ++i)
    if (isOpaque(materialOf(r, mesh.parts[i])))
      add(r, mesh, static_cast<int>(i), r.node().localToWorld(), &kNoMaterial, false, at);
}

void DrawPlan::addSignalHead(const MeshRenderer& r, MeshSource& meshes) {
  const MeshShape& box = meshes.shape("box");
  const MeshShape& disc = meshes.shape(MeshSource::kDisc);
  const Mat4& world = r.node().localToWorld();
  Placement at;
  if (!sees(box, world, at)) {
    ++counts_.culled;
    return;
  }
  // In the shadow pass the housing alone casts; lamps and visors are left out.
  if (view_.casters) return addCaster(r, box, at);
  add(r, box, -1, world, r.drawnMaterial(0), false, at);
  const Vec3 s = r.node().lossyScale();
  // The lamp and visor sizes below divide by each axis of the scale.
  if (s.x == 0 || s.y == 0 || s.z == 0) return;
  bool back = false;
  for (const Node* child : r.node().children()) back |= child->localPosition().z > 0;
  // addRenderer() sends only boxes with three or more slots here, so this is at least one and the
  // spacing never divides by zero.
  const int lamps = r.materialCount() - 2;
  const float spacing = 0.9f / static_cast<float>(lamps);             // in the box's own height
  // The tighter limit wins, so lamps fit the width and don't touch their neighbours: the diameter
  // is at most 0.84 of the spacing.
  const float radius = std::min(0.38f * s.x, 0.42f * spacing * s.y);  // metres
  for (int k = 0; k < lamps; ++k) {
    // Counts down from the top, centred on the middle: three lamps have a spacing of 0.3 and stand
    // at 0.3, 0 and -0.3.
    const float y = (static_cast<float>(lamps - 1) * 0.5f - static_cast<float>(k)) * spacing;
    for (float side : {-1.0f, 1.0f}) {
      if (side > 0 && !back) break;
      // The disc and the visor are sized in metres, undoing the head's own scale.
      Mat4 lamp = world * glm::translate(Mat4(1.0f), Vec3(0, y, side * (0.5f + 0.004f / s.z))) *
                  glm::scale(Mat4(1.0f), Vec3(radius / s.x, radius / s.y, -side));
      add(r, disc, -1, lamp, r.drawnMaterial(2 + k), true, at);
      // The visor starts at the face and juts out by this depth, hence its centre lies half a
      // depth out, just above the lamp's rim.
      const float depth = radius * 0.9f;
      Mat4 visor = world *
                   glm::translate(Mat4(1.0f), Vec3(0, y + radius * 1.05f / s.y,
                                                   side * (0.5f + depth * 0.5f / s.z))) *
                   glm::scale(Mat4(1.0f), Vec3(radius * 2.3f / s.x, 0.03f / s.y, depth / s.z));
      add(r, box, -1, visor, r.drawnMaterial(1), false, at);
    }
  }
}

void DrawPlan::add(const MeshRenderer& r, const MeshShape& mesh, int part, const Mat4& model,
                   const Material* m, bool unlit, const Placement& at) {
  if (!m) m = &kNoMaterial;
  if (m->color.a <= 0) return;  // wholly see-through
  Piece p;
  p.batch.mesh = &mesh;
  p.batch.part = part;
  // The shadow pass drops the texture and fixes the shadow switch below, so that neither splits
  // batches that differ only in shading.
  p.batch.texture = view_.casters ? nullptr : m->texture;
  p.batch.unlit = unlit;
  p.batch.receiveShadows = view_.casters || r.receiveShadows;
  p.batch.triangles = trianglesOf(mesh, part);
  p.batch.facing = allOpaque(r, mesh) ? placedFacing(mesh.facing, model) : Facing::kTwoSided;
  p.instance.setModel(model);
  p.instance.color = m->color;
  // See-through things are ordered by their own place, which the signal lamps share with the head.
  p.at = at;
  // The two lists' sizes together grow by one with each piece, so no two pieces of a build share a
  // number.
  p.order = static_cast<uint32_t>(opaquePieces_.size() + transparentPieces_.size());
  if (!isOpaque(*m)) p.at.distance = glm::length(Vec3(model[3]) - view_.eye);
  (view_.casters || isOpaque(*m) ? opaquePieces_ : transparentPieces_).push_back(p);
}

void DrawPlan::append(std::vector<DrawBatch>& out, const Piece& p) {
  // Only the last batch is compared, so the caller's sort decides what merges. Each batch's
  // instances must lie in one unbroken run from firstInstance.
  const bool joins = !out.empty() && lookOf(out.back()) == lookOf(p.batch);
  if (!joins) {
    out.push_back(p.batch);
    out.back().firstInstance = static_cast<uint32_t>(instances_.size());
    out.back().instanceCount = 0;
    out.back().distance = p.at.distance;
    out.back().boundsMin = p.at.boxMin;
    out.back().boundsMax = p.at.boxMax;
  }
  out.back().size = std::max(out.back().size, glm::length(p.at.boxMax - p.at.boxMin) * 0.5f);
  out.back().boundsMin = glm::min(out.back().boundsMin, p.at.boxMin);
  out.back().boundsMax = glm::max(out.back().boundsMax, p.at.boxMax);
  ++out.back().instanceCount;
  instances_.push_back(p.instance);
}

void DrawPlan::groupOpaque() {
  // Nearest first within a look makes the first piece's distance, which append() copies to the
  // batch, that of its nearest instance.
  std::sort(opaquePieces_.begin(), opaquePieces_.end(), [](const Piece& a, const Piece& b) {
    return std::tuple_cat(lookOf(a.batch), std::make_tuple(a.at.distance)) <
           std::tuple_cat(lookOf(b.batch), std::make_tuple(b.at.distance));
  });
  opaque_.clear();
  for (const Piece& p : opaquePieces_) append(opaque_, p);
  // Sorts in place with a total order (stable_sort would take a buffer from the heap each frame).
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawBatch& a, const DrawBatch& b) {
    // False sorts before true, so a batch whose size exceeds its distance goes last: size 500 at
    // 40 follows size 8 at 90. firstInstance is unique and breaks ties. The instances stay put,
    // since each batch carries its own range.
    return std::make_tuple(a.size > a.distance, a.distance, a.firstInstance) <
           std::make_tuple(b.size > b.distance, b.distance, b.firstInstance);
  });
}

void DrawPlan::groupTransparent() {
  std::sort(
      transparentPieces_.begin(), transparentPieces_.end(), [](const Piece& a, const Piece& b) {
        // The swapped distances sort descending while the order stays ascending: 20 goes before 5,
        // and two pieces at 20 keep the order they were added in.
        return std::make_pair(b.at.distance, a.order) < std::make_pair(a.at.distance, b.order);
      });
  transparent_.clear();
  for (const Piece& p : transparentPieces_) append(transparent_, p);
}

}  // namespace furrow
