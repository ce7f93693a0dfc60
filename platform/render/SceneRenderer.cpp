/*
 * Turns a scene into GL draw calls through a plan that is rebuilt for each pass. Call build once
 * the GL context is current, then beginFrame each frame before the first drawCamera. beginFrame
 * leaves the sun, the point lights, the light's matrix and the shadowsDrawn_ flag in members, and
 * every camera of the frame reads them. A pass builds plan_, uploads its instances and then walks
 * its batches, so a batch's firstInstance is valid only against the buffer filled from that same
 * plan. Depth writes, blending and the active texture unit are shared GL state that each step
 * hands on to the next.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/CloudCover.h"
#include "platform/render/Light.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {

Vec3 rgb(Vec4 c) {
  return Vec3(c);
}

// The baked cloud tile: texels per side, and the layer's units it spans (the sky shader's
// lattice cells; the sky meets about 16 of them between overhead and where the clouds fade).
constexpr int kCloudTexels = 512;
// With 512 texels over 32 cells, each cell gets 16 texels. drawSky passes this same number to the
// shader as the tile's side, so the bake and the lookup stay in step when it changes.
constexpr int kCloudCells = 32;
constexpr GLint kCloudUnit = 2;  // texture unit: 0 is the material's, 1 the shadow map's

}  // namespace

// Both caches are kept by reference and have to outlive the renderer.
SceneRenderer::SceneRenderer(GlFlavour flavour, MeshCache& meshes, TextureCache& textures)
    : flavour_(flavour), meshes_(meshes), textures_(textures), particles_(flavour) {}

// Needs the GL context still current. The names stay 0 until build reaches them, so a renderer
// whose build failed deletes nothing here.
SceneRenderer::~SceneRenderer() {
  for (GLuint name : {shadowInstances_.name, cameraInstances_.name})
    if (name) glDeleteBuffers(1, &name);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (clouds_) glDeleteTextures(1, &clouds_);
}

// Compiles one variant and looks up its uniforms once, so that drawing needs no lookups by name.
// The defines come first because the lighting text and the stage bodies both test them.
bool SceneRenderer::LitProgram::build(GlFlavour flavour, const char* lighting, bool textured,
                                      bool pointLights, std::string& error) {
  // This compares pointers, not text: a caller has to pass the kVertexLight constant itself, as
  // build does, for the lighting to land in the vertex stage.
  const bool perVertex = lighting == shaders::kVertexLight;
  const std::string defines = std::string(lighting) + (textured ? shaders::kTextured : "") +
                              (pointLights ? shaders::kPointLights : "");
  const std::string vertex =
      defines + (perVertex ? shaders::kLitLighting : "") + shaders::kLitVertex;
  const std::string fragment =
      defines + (perVertex ? "" : shaders::kLitLighting) + shaders::kLitFragment;
  if (!program.build("lit", flavour, vertex.c_str(), fragment.c_str(), error)) return false;
  const GlProgram& p = program;
  viewProjection = p.uniform("uViewProjection");
  lightViewProjection = p.uniform("uLightViewProjection");
  texture = p.uniform("uTexture");
  shadowMap = p.uniform("uShadowMap");
  shadowMode = p.uniform("uShadowMode");
  shadowTexel = p.uniform("uShadowTexel");
  unlit = p.uniform("uUnlit");
  sunDirection = p.uniform("uSunDirection");
  sunColor = p.uniform("uSunColor");
  ambient = p.uniform("uAmbient");
  skyColor = p.uniform("uSkyColor");
  cameraPosition = p.uniform("uCameraPosition");
  fogColor = p.uniform("uFogColor");
  fogDensity = p.uniform("uFogDensity");
  pointCount = p.uniform("uPointCount");
  pointPosition = p.uniform("uPointPosition");
  pointColor = p.uniform("uPointColor");
  pointRange = p.uniform("uPointRange");
  return true;
}

// Compiles 3 x 2 x 2 = 12 lit builds, then the other programs. The first failure returns false
// with error handed to the program that failed, before the cloud texture, the vertex array or the
// instance buffers exist.
bool SceneRenderer::build(std::string& error) {
  const char* const lightings[kLightingCount] = {"", shaders::kShadows, shaders::kVertexLight};
  for (int lighting = 0; lighting < kLightingCount; ++lighting)
    for (int textured = 0; textured < 2; ++textured)
      for (int points = 0; points < 2; ++points)
        if (!lit_[lighting][textured][points].build(flavour_, lightings[lighting], textured == 1,
                                                    points == 1, error))
          return false;
  const std::string bakedSky = std::string(shaders::kBakedClouds) + shaders::kSkyFragment;
  if (!shadow_.build("shadow", flavour_, shaders::kShadowVertex, shaders::kShadowFragment, error) ||
      !sky_.build("sky", flavour_, shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !bakedSky_.build("baked sky", flavour_, shaders::kSkyVertex, bakedSky.c_str(), error) ||
      !particles_.build(error))
    return false;
  bakeClouds();
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &shadowInstances_.name);
  glGenBuffers(1, &cameraInstances_.name);
  return true;
}

// Makes the texture that drawSky binds for bakedSky_. It runs after the programs have compiled and
// leaves no 2D texture bound on the active unit.
void SceneRenderer::bakeClouds() {
  const std::vector<uint8_t> cover = bakeCloudCover(kCloudTexels, kCloudCells);
  glGenTextures(1, &clouds_);
  glBindTexture(GL_TEXTURE_2D, clouds_);
  // Rows are one byte per texel and tightly packed. GL's default alignment of 4 would misread them
  // for a side that is not a multiple of 4, so it is lowered for the upload and put back after.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudTexels, kCloudTexels, 0, GL_RED, GL_UNSIGNED_BYTE,
               cover.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Mipmapped: toward the horizon a pixel spans many texels.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The tile repeats across the sky: cloud positions run to about 26 units either side of
  // overhead, while one tile spans 32 units in total.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The order matters: pickLights sets the sun that drawShadows reads, and shadowsDrawn_ is cleared
// first so that an early return there leaves the frame unshadowed. Without a camera, lights are
// ranked from the origin and no shadow map is drawn. Shadow drawing ends with framebuffer 0 bound,
// so bind any other target after this call.
void SceneRenderer::beginFrame(Scene& scene, const Camera* firstCamera,
                               const RenderQuality& quality) {
  frameCounts_ = {};
  const Vec3 eye = firstCamera ? firstCamera->node().position() : Vec3(0);
  pickLights(scene, eye);
  shadowsDrawn_ = false;
  if (firstCamera) drawShadows(scene, *firstCamera, quality);
}

// Fills sun_ and the point arrays from the world's light list in one pass. The arrays are not
// cleared, so entries from pointCount_ on may hold lights of an earlier frame.
void SceneRenderer::pickLights(Scene& scene, Vec3 eye) {
  auto& world = scene.engine().service<RenderWorld>();
  // A scene without a sun of its own gets a default one, so nothing is ever drawn in the dark
  // by accident; a scene that wants night puts in a sun of intensity 0.
  sun_ = Sun{};
  // The default direction is about 0.98 long, and the shaders take dot products with it as a unit
  // vector.
  sun_.travel = glm::normalize(sun_.travel);
  bool sunFound = false;
  pointCount_ = 0;
  float pointDistance[shaders::kMaxPointLights]{};
  for (const Light* light : world.lights.items()) {
    if (light->kind == LightKind::kDirectional) {
      // The first directional light in the list wins, even at intensity 0; that is what lets a
      // black sun replace the default one.
      if (sunFound) continue;
      sunFound = true;
      sun_.travel = light->node().forward();
      sun_.color = rgb(light->color) * light->intensity;
      sun_.shadows = static_cast<int>(light->shadows);
      continue;
    }
    // A light without range would also make the shader divide by zero in its falloff.
    if (light->intensity <= 0 || light->range <= 0) continue;
    // Keep the nearest few: replace the farthest kept one when this one is nearer.
    Vec3 p = light->node().position();
    float d = glm::length(p - eye);
    int at = pointCount_;
    // With all 8 slots full and the farthest kept light at 40, a light at 25 takes that slot and
    // one at 40 or beyond is dropped. The slots are therefore in no order of distance.
    if (pointCount_ == shaders::kMaxPointLights) {
      at = static_cast<int>(std::max_element(pointDistance, pointDistance + pointCount_) -
                            pointDistance);
      if (pointDistance[at] <= d) continue;
    } else {
      ++pointCount_;
    }
    pointDistance[at] = d;
    pointPosition_[at] = p;
    pointColor_[at] = rgb(light->color) * light->intensity;
    pointRange_[at] = light->range;
  }
}

// Renders depth from the sun into shadowMap_ and sets shadowsDrawn_ as its last step. Shadows need
// a map size, a sun that asks for them and a sun that is not black.
void SceneRenderer::drawShadows(Scene& scene, const Camera& camera, const RenderQuality& quality) {
  const bool wanted = quality.shadowSize > 0 && sun_.shadows != 0 && glm::length(sun_.color) > 0;
  // The resize comes before the early return so that a frame without shadows frees the map, and
  // before fit because fit snaps to the map's texel size.
  shadowMap_.resize(wanted ? quality.shadowSize : 0);
  if (!wanted) return;
  const Node& eye = camera.node();
  lightViewProjection_ = shadowMap_.fit(eye.position(), eye.forward(), sun_.travel);
  DrawView view;
  view.viewProjection = lightViewProjection_;
  // The matrix is the light's, but the eye and draw distance are the camera's: the plan is judged
  // from where the player looks, not from the far-off sun.
  view.eye = eye.position();
  view.drawDistance = camera.drawDistance(quality.farScale);
  view.minAngularSize = quality.minAngularSize;
  view.farMeshScale = quality.farMeshScale;
  view.casters = true;
  view.qualityLevel = scene.engine().qualityLevel();
  plan_.build(scene.engine().service<RenderWorld>(), meshes_, view);
  upload(plan_, shadowInstances_);
  shadowMap_.begin();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep slopes, so that a lit surface does
  // not shadow itself through rounding. It is turned off again below because the camera pass must
  // not be offset.
  glPolygonOffset(1.5f, 3.0f);
  shadow_.use();
  glUniformMatrix4fv(shadow_.uniform("uLightViewProjection"), 1, GL_FALSE,
                     &lightViewProjection_[0][0]);
  for (const DrawBatch& b : plan_.opaque()) {
    const GpuMesh& mesh = meshes_.gpu(*b.mesh);
    mesh.bind();
    mesh.bindInstances(shadowInstances_.name, b.firstInstance);
    // A negative part means the whole mesh; otherwise it indexes the mesh's parts.
    b.part < 0 ? mesh.drawAll(b.instanceCount)
               : mesh.drawPart(b.mesh->parts[static_cast<size_t>(b.part)], b.instanceCount);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadowsDrawn_ = true;
}

// Draws in an order the depth buffer depends on: opaque meshes write depth, then the sky,
// see-through meshes and particles test it without writing. The plan is rebuilt here, which
// discards the batches of the shadow pass or the previous camera.
void SceneRenderer::drawCamera(Scene& scene, const Camera& camera, bool first, int width,
                               int height, const RenderQuality& quality) {
  glViewport(0, 0, width, height);
  const Node& node = camera.node();
  // A window of height 0 would otherwise divide by zero.
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const Mat4 viewProjection = camera.viewProjection(aspect, quality.farScale);
  DrawView view;
  view.viewProjection = viewProjection;
  view.eye = node.position();
  view.drawDistance = camera.drawDistance(quality.farScale);
  view.minAngularSize = quality.minAngularSize;
  view.farMeshScale = quality.farMeshScale;
  view.qualityLevel = scene.engine().qualityLevel();
  plan_.build(scene.engine().service<RenderWorld>(), meshes_, view);
  upload(plan_, cameraInstances_);
  // Cameras after the first draw over it: they keep its picture and start a fresh depth.
  if (first) {
    const Vec4 c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  // The sky sits at depth 1, the same value the clear leaves, so GL's default of strictly less
  // would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // A quality that sees less far thickens the fog by as much, so the world still fades out
  // before the far clip cuts it off.
  const float fogDensity = scene.settings().fogDensity / std::max(quality.farScale, 0.1f);
  // Has to be set before setFrameUniforms and drawBatches, since litFor reads it. A drawn shadow
  // map wins over vertex lighting, because the per-vertex build does not sample one.
  lighting_ = shadowsDrawn_ ? kPerPixelShadowed : quality.vertexLighting ? kPerVertex : kPerPixel;
  setFrameUniforms(viewProjection, node.position(), scene, fogDensity);
  const int shadowMode = shadowsDrawn_ ? std::clamp(sun_.shadows, 1, 2) : 0;
  drawBatches(plan_.opaque(), shadowMode);
  // The last batch may have left culling on, which could drop the sky's triangle.
  setFacing(Facing::kTwoSided);
  glDepthMask(GL_FALSE);
  // The sky last of the opaque things, on the far plane: the depth test leaves it only the
  // pixels nothing covers.
  if (first) drawSky(viewProjection, scene, quality.bakedClouds);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawBatches(plan_.transparent(), shadowMode);
  const SceneSettings& settings = scene.settings();
  particles_.draw(scene, viewProjection, node, rgb(settings.fogColor), fogDensity);
  // glClear obeys the depth mask, so the next camera's depth clear would do nothing if this stayed
  // off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Draws one triangle that the vertex shader makes from vertex numbers. It relies on drawCamera
// having set the depth test and turned depth writes off.
void SceneRenderer::drawSky(const Mat4& viewProjection, Scene& scene, bool bakedClouds) {
  const SceneSettings& s = scene.settings();
  const GlProgram& sky = bakedClouds ? bakedSky_ : sky_;
  sky.use();
  if (bakedClouds) {
    glActiveTexture(GL_TEXTURE0 + kCloudUnit);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(sky.uniform("uClouds"), kCloudUnit);
    glUniform1f(sky.uniform("uCloudTile"), static_cast<float>(kCloudCells));
  }
  Mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(sky.uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
  glUniform3fv(sky.uniform("uSkyColor"), 1, &s.skyColor[0]);
  // With fog, the horizon takes the fog colour so that distant ground melts into it. Without fog
  // it is the sky colour moved 35% to white: a channel of 0.4 becomes 0.61.
  Vec3 horizon = s.fogDensity > 0 ? rgb(s.fogColor) : glm::mix(rgb(s.skyColor), Vec3(1), 0.35f);
  glUniform3fv(sky.uniform("uHorizonColor"), 1, &horizon[0]);
  Vec3 toSun = -sun_.travel;
  glUniform3fv(sky.uniform("uSunDirection"), 1, &toSun[0]);
  glUniform3fv(sky.uniform("uSunColor"), 1, &sun_.color[0]);
  // A core profile context refuses to draw without a vertex array bound, even when the shader
  // reads no attributes.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Uniform values belong to a program, so the four builds of the current lighting are each filled
// once per camera; drawBatches can then switch between them freely. Locations of -1 are ignored by
// GL.
void SceneRenderer::setFrameUniforms(const Mat4& viewProjection, Vec3 eye, Scene& scene,
                                     float fogDensity) {
  const SceneSettings& s = scene.settings();
  const Vec3 toSun = -sun_.travel;
  // Bit 0 picks the textured build and bit 1 the one with point lights, so 3 is the build with
  // both.
  for (int build = 0; build < 4; ++build) {
    const LitProgram& p = litFor((build & 1) != 0, (build & 2) != 0);
    p.program.use();
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, &lightViewProjection_[0][0]);
    glUniform3fv(p.sunDirection, 1, &toSun[0]);
    glUniform3fv(p.sunColor, 1, &sun_.color[0]);
    glUniform3fv(p.ambient, 1, &s.ambientColor[0]);
    glUniform3fv(p.skyColor, 1, &s.skyColor[0]);
    glUniform3fv(p.cameraPosition, 1, &eye[0]);
    glUniform3fv(p.fogColor, 1, &s.fogColor[0]);
    glUniform1f(p.fogDensity, fogDensity);
    // All 8 slots go up, stale ones included; uPointCount, set per batch, keeps the shader from
    // reading past the valid ones.
    glUniform3fv(p.pointPosition, shaders::kMaxPointLights, &pointPosition_[0][0]);
    glUniform3fv(p.pointColor, shaders::kMaxPointLights, &pointColor_[0][0]);
    glUniform1fv(p.pointRange, shaders::kMaxPointLights, pointRange_);
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    glUniform1f(p.shadowTexel, 1.0f / static_cast<float>(std::max(shadowMap_.size(), 1)));
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  // Unit 0 is left active because drawBatches binds material textures without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
}

// Has to follow plan.build and come before the pass's draws, which bind this buffer at each
// batch's firstInstance.
void SceneRenderer::upload(const DrawPlan& plan, InstanceBuffer& buffer) {
  frameCounts_ += plan.counts();
  const std::vector<DrawInstance>& instances = plan.instances();
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  const size_t bytes = instances.size() * sizeof(DrawInstance);
  // The store is made once and grown by half again when too small: a fresh one per frame costs
  // a software GL a page-fault storm.
  if (bytes > buffer.capacity) {
    // 100 instances that do not fit get room for 150, and no store is made smaller than 64
    // records. Reallocating drops the old contents, which is fine as the whole plan is written
    // next.
    buffer.capacity = std::max<size_t>(bytes + bytes / 2, 64 * sizeof(DrawInstance));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  if (bytes > 0)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Sets culling completely on every call, so no batch depends on the one before it.
void SceneRenderer::setFacing(Facing facing) {
  // The view's handedness flips the stored winding on screen: a mesh wound counter-clockwise
  // round its normals shows clockwise.
  if (facing == Facing::kTwoSided) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(facing == Facing::kCounterClockwise ? GL_CW : GL_CCW);
}

// Clamping a light's position into the box gives the box's nearest point. For a box spanning 0 to
// 10 in x and a light level with it at x = 13 with range 5, that point is 3 away, so the batch is
// lit. A box exactly at the range does not count, as the falloff is zero there.
int SceneRenderer::pointLightsOn(const DrawBatch& b) const {
  for (int i = 0; i < pointCount_; ++i) {
    const Vec3 nearest = glm::clamp(pointPosition_[i], b.boundsMin, b.boundsMax);
    if (glm::length(nearest - pointPosition_[i]) < pointRange_[i]) return pointCount_;
  }
  return 0;
}

// Draws batches in the order given, which the see-through ones need for blending. Instances come
// from cameraInstances_, so this serves camera passes and not the shadow pass.
void SceneRenderer::drawBatches(const std::vector<DrawBatch>& batches, int shadowMode) {
  const LitProgram* current = nullptr;
  for (const DrawBatch& b : batches) {
    const int points = pointLightsOn(b);
    const LitProgram& p = litFor(b.texture != nullptr, points > 0);
    // Switches program only when the build changes, but the uniforms below are set for each batch,
    // since the program still holds the previous batch's values.
    if (&p != current) p.program.use();
    current = &p;
    glUniform1i(p.unlit, b.unlit ? 1 : 0);
    glUniform1i(p.shadowMode, b.receiveShadows ? shadowMode : 0);
    glUniform1i(p.pointCount, points);
    // An untextured batch leaves the last texture bound; its build has no sampler to read it.
    if (b.texture) glBindTexture(GL_TEXTURE_2D, textures_.get(b.texture));
    setFacing(b.facing);
    const GpuMesh& mesh = meshes_.gpu(*b.mesh);
    mesh.bind();
    mesh.bindInstances(cameraInstances_.name, b.firstInstance);
    b.part < 0 ? mesh.drawAll(b.instanceCount)
               : mesh.drawPart(b.mesh->parts[static_cast<size_t>(b.part)], b.instanceCount);
  }
}

}  // namespace furrow
