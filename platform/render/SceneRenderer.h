#pragma once
// SceneRenderer: the 3D part of a frame. Once per frame it picks the sun and the nearest point
// lights and draws the sun's shadow map; then, for each camera, the opaque meshes front to back,
// the sky behind them, the see-through ones (alpha below 1) back to front and the particles.
// What is drawn, culled and batched is the DrawPlan's; each batch is one instanced call.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshCache.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"

namespace furrow {

class Camera;
class Scene;

class SceneRenderer {
 public:
  SceneRenderer(GlFlavour flavour, MeshCache& meshes, TextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  bool build(std::string& error);

  // Lights and shadows of this frame, for the camera that draws first.
  void beginFrame(Scene& scene, const Camera* firstCamera, const RenderQuality& quality);
  // One camera into the bound framebuffer of `width` x `height` pixels.
  void drawCamera(Scene& scene, const Camera& camera, bool first, int width, int height,
                  const RenderQuality& quality);
  // The meshes drawn since beginFrame: the shadow pass and every camera so far.
  const DrawCounts& frameCounts() const { return frameCounts_; }

 private:
  // DrawInstance records of one pass; the shadow pass and the cameras keep theirs apart so that
  // a GPU still reading the shadow pass's is not made to wait.
  struct InstanceBuffer {
    GLuint name = 0;
    size_t capacity = 0;  // bytes
  };
  // One build of the lit shader and where its uniforms are (-1 where a build has none).
  struct LitProgram {
    GlProgram program;
    GLint viewProjection, lightViewProjection, texture, shadowMap, shadowMode, shadowTexel, unlit,
        sunDirection, sunColor, ambient, skyColor, cameraPosition, fogColor, fogDensity, pointCount,
        pointPosition, pointColor, pointRange;
    bool build(GlFlavour flavour, const char* lighting, bool textured, bool pointLights,
               std::string& error);
  };
  struct Sun {
    Vec3 travel{0.35f, -0.8f, 0.45f};  // the way the light goes
    Vec3 color{1, 0.96f, 0.88f};       // colour x intensity
    int shadows = 2;
  };

  void pickLights(Scene& scene, Vec3 eye);
  void drawShadows(Scene& scene, const Camera& camera, const RenderQuality& quality);
  void drawSky(const Mat4& viewProjection, Scene& scene, bool bakedClouds);
  void bakeClouds();  // the baked sky's cloud texture
  // `fogDensity`: the scene's fog as this quality draws it (per metre).
  void setFrameUniforms(const Mat4& viewProjection, Vec3 eye, Scene& scene, float fogDensity);
  // Puts the plan's instances in `buffer` and counts its draws.
  void upload(const DrawPlan& plan, InstanceBuffer& buffer);
  void drawBatches(const std::vector<DrawBatch>& batches, int shadowMode);

  GlFlavour flavour_;
  MeshCache& meshes_;
  TextureCache& textures_;
  // The lit shader's builds: [per pixel, per pixel with the sun's shadow map, per vertex][with a
  // texture][with the point lights].
  enum Lighting { kPerPixel, kPerPixelShadowed, kPerVertex, kLightingCount };
  LitProgram& litFor(bool textured, bool pointLights) {
    return lit_[lighting_][textured ? 1 : 0][pointLights ? 1 : 0];
  }
  // The point lights drawn on the batch: all this frame's if one reaches its world box, else
  // none, so that the meshes far from every lamp skip the lights per pixel.
  int pointLightsOn(const DrawBatch& b) const;
  // Back faces skipped for a closed opaque mesh, drawn for anything two-sided.
  void setFacing(Facing facing);

  LitProgram lit_[kLightingCount][2][2];
  Lighting lighting_ = kPerPixel;  // of the camera being drawn
  GlProgram shadow_, sky_, bakedSky_;
  GLuint clouds_ = 0;  // the baked cloud cover (bakedSky_'s texture)
  GLuint emptyVao_ = 0;
  InstanceBuffer shadowInstances_, cameraInstances_;
  ShadowMap shadowMap_;
  ParticleRenderer particles_;
  Sun sun_;
  Mat4 lightViewProjection_{1.0f};
  bool shadowsDrawn_ = false;
  int pointCount_ = 0;
  Vec3 pointPosition_[8]{};
  Vec3 pointColor_[8]{};
  float pointRange_[8]{};
  DrawPlan plan_;  // kept between frames for its capacity
  DrawCounts frameCounts_;
};

}  // namespace furrow
