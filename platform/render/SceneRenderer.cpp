#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {

const Material kNoMaterial("none");

Vec3 rgb(Vec4 c) {
  return Vec3(c);
}

Mat4 viewOf(const Node& node) {
  return glm::inverse(glm::translate(Mat4(1.0f), node.position()) *
                      glm::mat4_cast(node.rotation()));
}

}  // namespace

SceneRenderer::SceneRenderer(GlFlavour flavour, MeshCache& meshes, TextureCache& textures)
    : flavour_(flavour), meshes_(meshes), textures_(textures), particles_(flavour) {
  opaque_.reserve(512);
  transparent_.reserve(64);
}

bool SceneRenderer::build(std::string& error) {
  if (!lit_.build("lit", flavour_, shaders::kLitVertex, shaders::kLitFragment, error) ||
      !shadow_.build("shadow", flavour_, shaders::kShadowVertex, shaders::kShadowFragment, error) ||
      !sky_.build("sky", flavour_, shaders::kSkyVertex, shaders::kSkyFragment, error) ||
      !particles_.build(error))
    return false;
  const GlProgram& p = lit_;
  u_ = {p.uniform("uModel"),          p.uniform("uNormalMatrix"),
        p.uniform("uViewProjection"), p.uniform("uLightViewProjection"),
        p.uniform("uColor"),          p.uniform("uTexture"),
        p.uniform("uShadowMap"),      p.uniform("uShadowMode"),
        p.uniform("uShadowTexel"),    p.uniform("uUnlit"),
        p.uniform("uSunDirection"),   p.uniform("uSunColor"),
        p.uniform("uAmbient"),        p.uniform("uSkyColor"),
        p.uniform("uCameraPosition"), p.uniform("uFogColor"),
        p.uniform("uFogDensity"),     p.uniform("uPointCount"),
        p.uniform("uPointPosition"),  p.uniform("uPointColor"),
        p.uniform("uPointRange")};
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

void SceneRenderer::beginFrame(Scene& scene, const Camera* firstCamera,
                               const RenderQuality& quality) {
  const Node* eyeNode = firstCamera ? &firstCamera->node() : nullptr;
  Vec3 eye = eyeNode ? eyeNode->position() : Vec3(0);
  pickLights(scene, eye);
  collect(scene, eye, scene.engine().qualityLevel());
  shadowsDrawn_ = false;
  if (eyeNode) drawShadows(eye, eyeNode->forward(), quality);
}

void SceneRenderer::pickLights(Scene& scene, Vec3 eye) {
  auto& world = scene.engine().service<RenderWorld>();
  // A scene without a sun of its own gets a default one, so nothing is ever drawn in the dark
  // by accident; a scene that wants night puts in a sun of intensity 0.
  sun_ = Sun{};
  sun_.travel = glm::normalize(sun_.travel);
  bool sunFound = false;
  pointCount_ = 0;
  float pointDistance[shaders::kMaxPointLights]{};
  for (const Light* light : world.lights.items()) {
    if (light->kind == LightKind::kDirectional) {
      if (sunFound) continue;
      sunFound = true;
      sun_.travel = light->node().forward();
      sun_.color = rgb(light->color) * light->intensity;
      sun_.shadows = static_cast<int>(light->shadows);
      continue;
    }
    if (light->intensity <= 0 || light->range <= 0) continue;
    // Keep the nearest few: replace the farthest kept one when this one is nearer.
    Vec3 p = light->node().position();
    float d = glm::length(p - eye);
    int at = pointCount_;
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

void SceneRenderer::collect(Scene& scene, Vec3 eye, int qualityLevel) {
  opaque_.clear();
  transparent_.clear();
  for (const MeshRenderer* r : scene.engine().service<RenderWorld>().renderers.items())
    if (r->minQuality <= qualityLevel) collectRenderer(*r, eye);
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
}

void SceneRenderer::collectRenderer(const MeshRenderer& r, Vec3 eye) {
  const Mat4& world = r.node().localToWorld();
  if (r.mesh == "box" && r.materialCount() >= 3) return addSignalHead(r, world, eye);
  const GpuMesh& mesh = meshes_.get(r.mesh);
  for (const MeshPart& part : mesh.parts()) {
    // A part whose slot the renderer lacks takes the first slot's material.
    const int slot = part.slot < r.materialCount() ? part.slot : 0;
    push(r, mesh, &part, world, r.drawnMaterial(slot), false, eye);
  }
}

void SceneRenderer::addSignalHead(const MeshRenderer& r, const Mat4& world, Vec3 eye) {
  const GpuMesh& box = meshes_.get("box");
  const GpuMesh& disc = meshes_.disc();
  push(r, box, nullptr, world, r.drawnMaterial(0), false, eye);
  const Vec3 s = r.node().lossyScale();
  if (s.x == 0 || s.y == 0 || s.z == 0) return;
  bool back = false;
  for (const Node* child : r.node().children()) back |= child->localPosition().z > 0;
  const int lamps = r.materialCount() - 2;
  const float spacing = 0.9f / static_cast<float>(lamps);             // in the box's own height
  const float radius = std::min(0.38f * s.x, 0.42f * spacing * s.y);  // metres
  for (int k = 0; k < lamps; ++k) {
    const float y = (static_cast<float>(lamps - 1) * 0.5f - static_cast<float>(k)) * spacing;
    for (float side : {-1.0f, 1.0f}) {
      if (side > 0 && !back) break;
      // The disc and the visor are sized in metres, undoing the head's own scale.
      Mat4 lamp = world * glm::translate(Mat4(1.0f), Vec3(0, y, side * (0.5f + 0.004f / s.z))) *
                  glm::scale(Mat4(1.0f), Vec3(radius / s.x, radius / s.y, -side));
      push(r, disc, nullptr, lamp, r.drawnMaterial(2 + k), true, eye);
      const float depth = radius * 0.9f;
      Mat4 visor = world *
                   glm::translate(Mat4(1.0f), Vec3(0, y + radius * 1.05f / s.y,
                                                   side * (0.5f + depth * 0.5f / s.z))) *
                   glm::scale(Mat4(1.0f), Vec3(radius * 2.3f / s.x, 0.03f / s.y, depth / s.z));
      push(r, box, nullptr, visor, r.drawnMaterial(1), false, eye);
    }
  }
}

void SceneRenderer::push(const MeshRenderer& r, const GpuMesh& mesh, const MeshPart* part,
                         const Mat4& model, const Material* m, bool unlit, Vec3 eye) {
  if (!m) m = &kNoMaterial;
  Draw d{&mesh,
         part,
         model,
         m,
         unlit,
         r.castShadows,
         r.receiveShadows,
         glm::length(Vec3(model[3]) - eye)};
  (m->color.a < 0.999f ? transparent_ : opaque_).push_back(d);
}

void SceneRenderer::drawShadows(Vec3 eye, Vec3 forward, const RenderQuality& quality) {
  const bool wanted = quality.shadowSize > 0 && sun_.shadows != 0 && glm::length(sun_.color) > 0;
  shadowMap_.resize(wanted ? quality.shadowSize : 0);
  if (!wanted) return;
  lightViewProjection_ = shadowMap_.fit(eye, forward, sun_.travel);
  shadowMap_.begin();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  shadow_.use();
  glUniformMatrix4fv(shadow_.uniform("uLightViewProjection"), 1, GL_FALSE,
                     &lightViewProjection_[0][0]);
  const GLint model = shadow_.uniform("uModel");
  for (const Draw& d : opaque_) {
    if (!d.castShadows || d.unlit) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, &d.model[0][0]);
    d.mesh->bind();
    d.part ? d.mesh->drawPart(*d.part) : d.mesh->drawAll();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadowsDrawn_ = true;
}

void SceneRenderer::drawCamera(Scene& scene, const Camera& camera, bool first, int width,
                               int height, const RenderQuality& quality) {
  glViewport(0, 0, width, height);
  const Node& node = camera.node();
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const float farClip = std::max(camera.farClip * quality.farScale, camera.nearClip + 1);
  const Mat4 projection =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, farClip);
  const Mat4 viewProjection = projection * viewOf(node);
  // Cameras after the first draw over it: they keep its picture and start a fresh depth.
  if (first) {
    const Vec4 c = camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawSky(viewProjection, scene);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // A quality that sees less far thickens the fog by as much, so the world still fades out
  // before the far clip cuts it off.
  const float fogDensity = scene.settings().fogDensity / std::max(quality.farScale, 0.1f);
  setFrameUniforms(viewProjection, node.position(), scene, fogDensity);
  const int shadowMode = shadowsDrawn_ ? std::clamp(sun_.shadows, 1, 2) : 0;
  drawList(opaque_, shadowMode);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawList(transparent_, shadowMode);
  const SceneSettings& settings = scene.settings();
  particles_.draw(scene, viewProjection, node, rgb(settings.fogColor), fogDensity);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::drawSky(const Mat4& viewProjection, Scene& scene) {
  const SceneSettings& s = scene.settings();
  sky_.use();
  Mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(sky_.uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
  glUniform3fv(sky_.uniform("uSkyColor"), 1, &s.skyColor[0]);
  Vec3 horizon = s.fogDensity > 0 ? rgb(s.fogColor) : glm::mix(rgb(s.skyColor), Vec3(1), 0.35f);
  glUniform3fv(sky_.uniform("uHorizonColor"), 1, &horizon[0]);
  Vec3 toSun = -sun_.travel;
  glUniform3fv(sky_.uniform("uSunDirection"), 1, &toSun[0]);
  glUniform3fv(sky_.uniform("uSunColor"), 1, &sun_.color[0]);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::setFrameUniforms(const Mat4& viewProjection, Vec3 eye, Scene& scene,
                                     float fogDensity) {
  const SceneSettings& s = scene.settings();
  lit_.use();
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  glUniformMatrix4fv(u_.lightViewProjection, 1, GL_FALSE, &lightViewProjection_[0][0]);
  Vec3 toSun = -sun_.travel;
  glUniform3fv(u_.sunDirection, 1, &toSun[0]);
  glUniform3fv(u_.sunColor, 1, &sun_.color[0]);
  glUniform3fv(u_.ambient, 1, &s.ambientColor[0]);
  glUniform3fv(u_.skyColor, 1, &s.skyColor[0]);
  glUniform3fv(u_.cameraPosition, 1, &eye[0]);
  glUniform3fv(u_.fogColor, 1, &s.fogColor[0]);
  glUniform1f(u_.fogDensity, fogDensity);
  glUniform1i(u_.pointCount, pointCount_);
  glUniform3fv(u_.pointPosition, shaders::kMaxPointLights, &pointPosition_[0][0]);
  glUniform3fv(u_.pointColor, shaders::kMaxPointLights, &pointColor_[0][0]);
  glUniform1fv(u_.pointRange, shaders::kMaxPointLights, pointRange_);
  glUniform1i(u_.texture, 0);
  glUniform1i(u_.shadowMap, 1);
  glUniform1f(u_.shadowTexel, 1.0f / static_cast<float>(std::max(shadowMap_.size(), 1)));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::drawList(const std::vector<Draw>& list, int shadowMode) {
  for (const Draw& d : list) {
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, &d.model[0][0]);
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4fv(u_.color, 1, &d.material->color[0]);
    glUniform1i(u_.unlit, d.unlit ? 1 : 0);
    glUniform1i(u_.shadowMode, d.receiveShadows ? shadowMode : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.get(d.material->texture));
    d.mesh->bind();
    d.part ? d.mesh->drawPart(*d.part) : d.mesh->drawAll();
  }
}

}  // namespace furrow
