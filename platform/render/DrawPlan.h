#pragma once
// DrawPlan: the draw calls of one view of the scene, worked out without GL so that the GL
// renderer, the benchmarks and the tests count the same calls.
//
// What is left out: renderers that are off or on hidden nodes (they are not in RenderWorld),
// detail below the quality level, anything whose world box lies outside the view's frustum or
// beyond the quality's draw distance, anything too small to see from the eye at this
// quality (a radius below `minAngularSize` times its distance), anything scaled to nothing and
// anything wholly see-through; of a mesh of several parts (the ground's tiles), each part whose
// own box lies outside the frustum. A renderer with a far mesh shows it instead of its own mesh
// once its middle is beyond its far distance (times the view's far-mesh scale) from the eye.
//
// What is merged: every drawn piece that shares a mesh, a mesh part, a texture and the
// lit/unlit and shadow-receiving switches is one batch, drawn by one instanced call; each
// instance carries its own transform and colour, so repainted and differently coloured copies
// still share a call. Opaque batches go front to back (the depth test then skips hidden pixels),
// each batch's instances nearest first; see-through pieces go back to front, neighbours in that
// order sharing a call where they can. The ground and whatever else is bigger than its distance
// from the eye goes after the other opaque batches: drawn first, it would be shaded in full
// under everything that stands on it.
//
// Signal heads: a box with three or more material slots is a signal head. Slot 0 is the housing
// (the whole box), slot 1 the visors over the lamps, and slots 2 and up the lamps, top to bottom,
// as round faces on the front (-z) that show their colour unlit, so a lamp glows when its signal
// tints it white. A head that has a child node behind its middle (local z > 0, where a double
// signal keeps its second set of lights) shows the lamps on its back too.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshShape.h"

namespace furrow {

class Material;
class MeshRenderer;
class RenderWorld;
class Texture;

struct DrawView {
  Mat4 viewProjection{1.0f};   // clip space of the view: a camera's, or the sun's for shadows
  Vec3 eye{0};                 // where the player looks from; sizes and order are judged from here
  float drawDistance = 1e30f;  // metres from the eye beyond which nothing is drawn
  bool frustum = true;  // false: all round the eye counts (the most a turn of the camera costs)
  float minAngularSize = 0;  // radius / distance below which a thing is too small to draw
  bool casters = false;      // the sun's shadow pass: opaque shadow casters, shape alone
  int qualityLevel = 0;      // renderers asking for a higher quality are left out
  float farMeshScale = 1;    // multiplies every renderer's far distance (RenderQuality)
};

struct DrawInstance {
  // Mesh space to world: the model matrix's top three rows (the fourth is 0 0 0 1). Three
  // attributes, not four: a software GL copies every attribute to every vertex it shades.
  Vec4 rows[3]{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  Vec4 color{1, 1, 1, 1};  // RGBA 0..1, multiplies the texture

  void setModel(const Mat4& m);
  Mat4 model() const;
};

struct DrawBatch {
  const MeshShape* mesh = nullptr;
  int part = -1;                     // index into mesh->parts; -1: the whole mesh
  const Texture* texture = nullptr;  // null: the plain colour
  bool unlit = false;                // shows its colour as it is (signal lamps)
  bool receiveShadows = true;
  // Which way its front faces turn on screen once placed (mirroring turns them over); two-sided
  // for open or inconsistently wound meshes and for renderers with see-through parts, whose
  // back faces show through them.
  Facing facing = Facing::kTwoSided;
  uint32_t firstInstance = 0;  // into DrawPlan::instances()
  uint32_t instanceCount = 0;
  uint32_t triangles = 0;           // of one instance
  float distance = 0;               // of its nearest instance from the eye, metres
  Vec3 boundsMin{0}, boundsMax{0};  // the world box round all its instances, metres
  float size = 0;                   // the radius of its largest instance's world box, metres
};

struct DrawCounts {
  size_t draws = 0;      // draw calls
  size_t instances = 0;  // meshes drawn by them
  size_t triangles = 0;
  size_t culled = 0;  // renderers (or signal lamps) left out by the view

  DrawCounts& operator+=(const DrawCounts& o);
};

class DrawPlan {
 public:
  DrawPlan();

  void build(const RenderWorld& world, MeshSource& meshes, const DrawView& view);

  const std::vector<DrawBatch>& opaque() const { return opaque_; }
  const std::vector<DrawBatch>& transparent() const { return transparent_; }
  const std::vector<DrawInstance>& instances() const { return instances_; }
  const DrawCounts& counts() const { return counts_; }

 private:
  // Where a renderer stands as the view sees it.
  struct Placement {
    float distance = 0;         // of its box's centre from the eye, metres
    Vec3 boxMin{0}, boxMax{0};  // its world box, metres
  };
  // One piece to draw before batching.
  struct Piece {
    DrawBatch batch;  // its instance range and bounds not yet set
    DrawInstance instance;
    Placement at;
    uint32_t order;  // the place it was added in, to keep equals in order
  };

  void addRenderer(const MeshRenderer& r, MeshSource& meshes);
  void addCaster(const MeshRenderer& r, const MeshShape& mesh, const Placement& at);
  void addSignalHead(const MeshRenderer& r, MeshSource& meshes);
  void add(const MeshRenderer& r, const MeshShape& mesh, int part, const Mat4& model,
           const Material* m, bool unlit, const Placement& at);
  // False if the view cannot see `mesh` placed by `model`; else where it stands.
  bool sees(const MeshShape& mesh, const Mat4& model, Placement& at) const;
  // False if part `part` of a mesh of several parts lies wholly outside the frustum (a tile of
  // the ground behind the camera); its size and distance are judged with the whole mesh.
  bool partInView(const MeshShape& mesh, size_t part, const Mat4& model) const;
  bool inFrustum(Vec3 centre, Vec3 extent) const;  // a world box by its centre and half size
  // Opaque pieces: sorted by look, then batched, batches front to back.
  void groupOpaque();
  // See-through pieces: back to front, neighbours of one look sharing a batch.
  void groupTransparent();
  void append(std::vector<DrawBatch>& out, const Piece& p);

  DrawView view_;
  Vec4 planes_[6]{};  // the frustum's, inside where dot(plane, (p, 1)) >= 0
  std::vector<Piece> opaquePieces_, transparentPieces_;  // kept for their capacity
  std::vector<DrawBatch> opaque_, transparent_;
  std::vector<DrawInstance> instances_;
  DrawCounts counts_;
};

}  // namespace furrow
