/*
 * Turns the playing effects into camera-facing quads on the CPU each frame and draws them with one
 * call. build() must succeed first: it makes the program, a vertex buffer for kMaxParticles quads
 * and a fixed index buffer. draw() then asks startOf() for the age of each play, addEffect()
 * places the particles for that age, and addQuad() gathers them in vertices_ for the upload.
 * Between frames played_ remembers when each play was first seen.
 */
#include "platform/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

namespace {

// A repeatable number in [0, 1) for particle `i`, draw `k`.
float hash01(uint32_t i, uint32_t k) {
  // The + 1 keeps i = k = 0 from starting at zero, which the steps below would leave at zero. A
  // float holds the low 24 bits exactly, so the result never rounds up to 1.
  uint32_t h = i * 747796405u + k * 2891336453u + 1u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

constexpr float kSmokeRate = 6;  // particles per second
constexpr float kSmokeLife = 6;  // seconds each lives
constexpr int kDustCount = 28;

}  // namespace

ParticleRenderer::~ParticleRenderer() {
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticleRenderer::build(std::string& error) {
  if (!program_.build("particles", flavour_, shaders::kParticleVertex, shaders::kParticleFragment,
                      error))
    return false;
  vertices_.reserve(kMaxParticles * 4);
  played_.reserve(64);
  std::vector<uint16_t> indices;
  // Four vertices and six indices a quad: quad 1 uses 4, 5, 6 and 4, 6, 7. The highest index is
  // 2047 * 4 + 3 = 8191, which fits 16 bits.
  for (uint16_t q = 0; q < kMaxParticles; ++q) {
    const uint16_t b = static_cast<uint16_t>(q * 4);
    indices.insert(indices.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                   static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, kMaxParticles * 4 * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
  // The vertex array object records this binding, so vao_ must be bound here; draw() relies on it
  // for the indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // The byte offsets follow Vertex: position ends at 12, corner at 20. Change them together with
  // the struct.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(20));
  glBindVertexArray(0);
  return true;
}

// A changed play count means play() ran again, so the age restarts at zero even if the effect
// never stopped.
double ParticleRenderer::startOf(const ParticleEffect& effect, double now) {
  for (Played& p : played_) {
    if (p.effect != &effect) continue;
    if (p.playCount != effect.playCount()) p = {&effect, effect.playCount(), now};
    return p.start;
  }
  played_.push_back({&effect, effect.playCount(), now});
  return now;
}

void ParticleRenderer::draw(Scene& scene, const Mat4& viewProjection, const Node& camera,
                            Vec3 fogColor, float fogDensity) {
  const auto& effects = scene.engine().service<RenderWorld>().particles.items();
  // Forget effects that are gone, so a new one at the same address starts afresh.
  std::erase_if(played_, [&](const Played& p) {
    return std::find(effects.begin(), effects.end(), p.effect) == effects.end();
  });
  const double now = scene.time().time();
  const Vec3 right = camera.right(), up = camera.up();
  vertices_.clear();
  for (const ParticleEffect* e : effects)
    if (e->isPlaying()) addEffect(*e, now - startOf(*e, now), right, up);
  if (vertices_.empty()) return;
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  Vec3 eye = camera.position();
  glUniform3fv(program_.uniform("uCameraPosition"), 1, &eye[0]);
  glUniform3fv(program_.uniform("uFogColor"), 1, &fogColor[0]);
  glUniform1f(program_.uniform("uFogDensity"), fogDensity);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                  vertices_.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
}

void ParticleRenderer::addEffect(const ParticleEffect& effect, double age, Vec3 right, Vec3 up) {
  const Vec3 origin = effect.node().position();
  const float t = static_cast<float>(age);
  if (effect.kind == "smoke") {
    // Particle i leaves the chimney at i / rate seconds into the play.
    const float emitEnd = effect.loop ? t : std::min(t, effect.duration);
    // A looping effect at t = 10 has last = 60 and first = (10 - 6) * 6 = 24, so the work stays
    // bounded however long the stream runs.
    const int last = static_cast<int>(emitEnd * kSmokeRate);
    const int first = std::max(0, static_cast<int>((t - kSmokeLife) * kSmokeRate));
    // Counting down adds the newest first, so older smoke blends over it, and at the quad limit
    // the oldest is left out.
    for (int i = last; i >= first; --i) {
      const float a = t - static_cast<float>(i) / kSmokeRate;
      if (a < 0 || a > kSmokeLife) continue;
      const auto n = static_cast<uint32_t>(i);
      const float f = a / kSmokeLife;
      Vec3 p = origin + Vec3(0.5f * a + (hash01(n, 1) - 0.5f) * 0.3f * (1 + a),
                             0.2f + 1.1f * a - 0.04f * a * a,
                             0.25f * a + (hash01(n, 2) - 0.5f) * 0.3f * (1 + a));
      const float grey = 0.62f + 0.2f * hash01(n, 3);
      // Fades in over 0.4 seconds while fading out over the whole life: at a = 3 it is 0.8 * 1 *
      // 0.5 = 0.4.
      const float alpha = 0.8f * std::min(1.0f, a * 2.5f) * (1 - f);
      addQuad(p, 0.5f + 0.8f * a, Vec4(grey, grey, grey * 1.02f, alpha), right, up);
    }
  } else {
    // The floor of 0.1 avoids dividing by a zero duration. The age test also ends the puff of a
    // looping effect, for which isPlaying() stays true.
    const float life = std::max(effect.duration, 0.1f);
    if (t > life) return;
    const float f = t / life;
    for (uint32_t n = 0; n < kDustCount; ++n) {
      const float angle = 6.2831853f * hash01(n, 1);
      const float speed = 0.8f + 1.6f * hash01(n, 2);
      // Approaches speed * 2 / 3, so a speed of 1.5 settles about 1 from the origin.
      const float spread = speed * (1 - std::exp(-3 * t)) / 3 * 2;  // slows as it spreads
      Vec3 p = origin + Vec3(std::cos(angle) * spread, 0.15f + 0.9f * hash01(n, 3) * spread,
                             std::sin(angle) * spread);
      const float shade = 0.45f + 0.15f * hash01(n, 4);
      addQuad(p, 0.25f + 0.6f * f, Vec4(shade * 1.35f, shade * 1.1f, shade * 0.75f, 0.7f * (1 - f)),
              right, up);
    }
  }
}

void ParticleRenderer::addQuad(Vec3 centre, float size, Vec4 color, Vec3 right, Vec3 up) {
  // The vertex buffer has no room past this limit, so further quads are dropped.
  if (vertices_.size() >= static_cast<size_t>(kMaxParticles) * 4) return;
  const Vec3 r = right * size * 0.5f, u = up * size * 0.5f;
  vertices_.push_back({centre - r - u, {-1, -1}, color});
  vertices_.push_back({centre + r - u, {1, -1}, color});
  vertices_.push_back({centre + r + u, {1, 1}, color});
  vertices_.push_back({centre - r + u, {-1, 1}, color});
}

}  // namespace furrow
