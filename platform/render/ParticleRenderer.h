#pragma once
// ParticleRenderer: the look of the particle effects, drawn as soft round quads that face the
// camera. Each particle's path is a function of its number and age alone, so nothing is
// simulated or stored per particle; a pause (time scale 0) holds the picture still.
//   smoke: a stream that rises, drifts with the wind, grows and fades (chimneys)
//   dust:  a brown puff that bursts out once per play and settles (a picked plant)

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GlProgram.h"

namespace furrow {

class Node;
class ParticleEffect;
class Scene;

class ParticleRenderer {
 public:
  explicit ParticleRenderer(GlFlavour flavour) : flavour_(flavour) {}
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool build(std::string& error);
  // Draws every playing effect; blending on, depth writes off, as the caller left them.
  void draw(Scene& scene, const Mat4& viewProjection, const Node& camera, Vec3 fogColor,
            float fogDensity);

  static constexpr int kMaxParticles = 2048;

 private:
  struct Vertex {
    Vec3 position;
    Vec2 corner;
    Vec4 color;
  };
  struct Played {
    const ParticleEffect* effect;
    int playCount;
    double start;  // game time its current play began, as seen here
  };

  double startOf(const ParticleEffect& effect, double now);
  void addEffect(const ParticleEffect& effect, double age, Vec3 right, Vec3 up);
  void addQuad(Vec3 centre, float size, Vec4 color, Vec3 right, Vec3 up);

  GlFlavour flavour_;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Played> played_;
};

}  // namespace furrow
