#pragma once
// SceneRenderer: the 3D part of a frame. Once per frame it picks the sun and the nearest point
// lights and draws the sun's shadow map; then, for each camera, the sky, the opaque meshes, the
// see-through ones (alpha below 1) and the particles.
//
// Signal heads: a box with three or more material slots is a signal head. Slot 0 is the
// housing (the whole box), slot 1 the visors over the lamps, and slots 2 and up the lamps, top
// to bottom, as round faces on the front (-z) that show their colour unlit, so a lamp glows
// when its signal tints it white. A head that has a child node behind its middle (local z > 0,
// where a double signal keeps its second set of lights) shows the lamps on its back too.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshCache.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"

namespace furrow {

class Camera;
class Engine;
class Material;
class MeshRenderer;
class Scene;

class SceneRenderer {
 public:
  SceneRenderer(GlFlavour flavour, MeshCache& meshes, TextureCache& textures);
  bool build(std::string& error);

  // Lights and shadows of this frame, for the camera that draws first.
  void beginFrame(Scene& scene, const Camera* firstCamera, const RenderQuality& quality);
  // One camera into the bound framebuffer of `width` x `height` pixels.
  void drawCamera(Scene& scene, const Camera& camera, bool first, int width, int height,
                  const RenderQuality& quality);

 private:
  struct Draw {
    const GpuMesh* mesh;
    const MeshPart* part;  // null: the whole mesh
    Mat4 model;
    const Material* material;
    bool unlit;
    bool castShadows;
    bool receiveShadows;
    float distance;  // from the camera, for drawing see-through things back to front
  };
  struct Sun {
    Vec3 travel{0.35f, -0.8f, 0.45f};  // the way the light goes
    Vec3 color{1, 0.96f, 0.88f};       // colour x intensity
    int shadows = 2;
  };

  void pickLights(Scene& scene, Vec3 eye);
  void collect(Scene& scene, Vec3 eye, int qualityLevel);
  void collectRenderer(const MeshRenderer& r, Vec3 eye);
  void addSignalHead(const MeshRenderer& r, const Mat4& world, Vec3 eye);
  void push(const MeshRenderer& r, const GpuMesh& mesh, const MeshPart* part, const Mat4& model,
            const Material* m, bool unlit, Vec3 eye);
  void drawShadows(Vec3 eye, Vec3 forward, const RenderQuality& quality);
  void drawSky(const Mat4& viewProjection, Scene& scene);
  // `fogDensity`: the scene's fog as this quality draws it (per metre).
  void setFrameUniforms(const Mat4& viewProjection, Vec3 eye, Scene& scene, float fogDensity);
  void drawList(const std::vector<Draw>& list, int shadowMode);

  GlFlavour flavour_;
  MeshCache& meshes_;
  TextureCache& textures_;
  GlProgram lit_, shadow_, sky_;
  GLuint emptyVao_ = 0;
  ShadowMap shadowMap_;
  ParticleRenderer particles_;
  struct {
    GLint model, normalMatrix, viewProjection, lightViewProjection, color, texture, shadowMap,
        shadowMode, shadowTexel, unlit, sunDirection, sunColor, ambient, skyColor, cameraPosition,
        fogColor, fogDensity, pointCount, pointPosition, pointColor, pointRange;
  } u_{};
  Sun sun_;
  Mat4 lightViewProjection_{1.0f};
  bool shadowsDrawn_ = false;
  int pointCount_ = 0;
  Vec3 pointPosition_[8]{};
  Vec3 pointColor_[8]{};
  float pointRange_[8]{};
  std::vector<Draw> opaque_, transparent_;  // kept between frames for their capacity
};

}  // namespace furrow
