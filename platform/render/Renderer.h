#pragma once
// Renderer: draws one frame of a scene with OpenGL (3.3 core, or GLES 3.0 on phones), the
// presenter the window layer gives the engine. A frame: the sun's shadow map, every switched-on
// camera in rising depth (later ones over earlier), the particles, the on-screen UI and the help
// overlay. With anti-aliasing on it draws into a multisampled framebuffer and resolves it into
// the window's. Meshes, textures and fonts are uploaded the first time they are drawn and kept;
// after that a frame allocates nothing.
//
// It needs a current GL context for its whole life.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawPlan.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderQuality.h"

namespace furrow {

class Camera;
class MeshCache;
class Scene;
class SceneRenderer;
class TextureCache;
class UiRenderer;

class Renderer {
 public:
  // `log` takes one-line problems (a model that cannot be read, a texture that cannot be decoded).
  Renderer(GlFlavour flavour, std::string assetsDir, std::function<void(const std::string&)> log);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders; false with `error` if the GL cannot run them.
  bool start(std::string& error);

  // Draws `scene` into the window's framebuffer: `pixels` is its size in pixels, `window` the
  // size the UI is laid out in (they differ on high-density screens).
  void render(Scene& scene, int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

  // Text for the help overlay; empty hides it.
  void setOverlay(std::string text) { overlay_ = std::move(text); }
  const std::string& overlay() const { return overlay_; }
  // A short notice low on the screen (progress cannot be saved); empty hides it.
  void setNotice(std::string text) { notice_ = std::move(text); }

  // The scene's meshes drawn by the last render(): shadow pass and cameras (the UI not counted).
  const DrawCounts& sceneCounts() const;

  // The window's framebuffer as RGBA rows, bottom row first (as GL reads it). Call after
  // render() and before the buffers are swapped.
  bool readPixels(int width, int height, std::vector<unsigned char>& rgba) const;

 private:
  void prepareTarget(int width, int height, int samples);
  // The colour format of the window's own framebuffer, for the multisampled one to resolve into.
  GLenum windowColorFormat() const;
  void resolveTarget(int width, int height);

  GlFlavour flavour_;
  std::string assetsDir_;
  std::function<void(const std::string&)> log_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::vector<Camera*> cameras_;
  std::string overlay_;
  std::string notice_;
  GLuint msaaFramebuffer_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  int msaaWidth_ = 0, msaaHeight_ = 0, msaaSamples_ = 0;
};

}  // namespace furrow
