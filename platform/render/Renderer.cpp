/*
 * Runs a frame from camera order to finished window picture. The constructor makes the caches and
 * the two drawers that use them, and start() must succeed before render(). render() sorts the
 * cameras, begins the scene's frame, readies the multisampled target, draws cameras and then UI
 * into it, and resolves it into the window. A zero msaaFramebuffer_ means drawing straight into
 * the window, since GL names the window's framebuffer 0.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/MeshCache.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiRenderer.h"
#include "platform/scene/Scene.h"

namespace furrow {

Renderer::Renderer(GlFlavour flavour, std::string assetsDir,
                   std::function<void(const std::string&)> log)
    : flavour_(flavour), assetsDir_(std::move(assetsDir)), log_(std::move(log)) {
  // The caches come first because the two drawers are handed references to them. The paths use
  // assetsDir_, as the parameter has been moved from.
  meshes_ = std::make_unique<MeshCache>(assetsDir_ + "/models", log_);
  textures_ = std::make_unique<TextureCache>(log_);
  scene_ = std::make_unique<SceneRenderer>(flavour_, *meshes_, *textures_);
  ui_ = std::make_unique<UiRenderer>(flavour_, *textures_, assetsDir_, log_);
  cameras_.reserve(8);
}

Renderer::~Renderer() {
  // Size zero deletes the multisampled buffers and makes no new ones; if none was ever prepared,
  // it returns at once.
  prepareTarget(0, 0, 0);
}

bool Renderer::start(std::string& error) {
  return scene_->build(error) && ui_->build(error);
}

GLenum Renderer::windowColorFormat() const {
  // GLES and WebGL resolve a multisampled picture into the window only from the window's own
  // format: a window without alpha (most X visuals, many phones) refuses an RGBA source.
  GLint red = 8, alpha = 8;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Desktop GL names the window's colour buffer GL_BACK_LEFT, which the GLES and WebGL headers
  // lack.
  constexpr GLenum kBackLeft = 0x0402;
  const GLenum back = flavour_ == GlFlavour::kCore33 ? kBackLeft : GL_BACK;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, back, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE,
                                        &red);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, back, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                        &alpha);
  if (red == 5) return GL_RGB565;
  return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

void Renderer::prepareTarget(int width, int height, int samples) {
  // Called each frame, so an unchanged request must cost nothing.
  if (width == msaaWidth_ && height == msaaHeight_ && samples == msaaSamples_) return;
  if (msaaFramebuffer_) glDeleteFramebuffers(1, &msaaFramebuffer_);
  if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
  if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
  msaaFramebuffer_ = msaaColor_ = msaaDepth_ = 0;
  msaaWidth_ = width;
  msaaHeight_ = height;
  // Stores the count asked for, not the clamped one below. If 4 were asked and GL allowed 2,
  // storing 2 would never match the next request and the buffers would be rebuilt each frame.
  msaaSamples_ = samples;
  if (samples <= 0 || width <= 0 || height <= 0) return;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  samples = std::min(samples, static_cast<int>(most));
  glGenRenderbuffers(1, &msaaColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, windowColorFormat(), width, height);
  glGenRenderbuffers(1, &msaaDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &msaaFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
  // The size stays recorded, so the failure is logged once and not tried again until the size or
  // sample count changes.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log_("anti-aliasing: the multisampled framebuffer is not complete; drawing without it");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &msaaFramebuffer_);
    msaaFramebuffer_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::resolveTarget(int width, int height) {
  if (!msaaFramebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles have the same size, as GLES requires when resolving samples. Depth is not
  // copied, since nothing is drawn after this.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::render(Scene& scene, int pixelWidth, int pixelHeight, int windowWidth,
                      int windowHeight) {
  const RenderQuality quality = RenderQuality::forLevel(scene.engine().qualityLevel());
  auto& world = scene.engine().service<RenderWorld>();
  world.camerasInDrawOrder(cameras_);
  scene_->beginFrame(scene, cameras_.empty() ? nullptr : cameras_.front(), quality);
  prepareTarget(pixelWidth, pixelHeight, quality.msaaSamples);
  // Must follow prepareTarget(), which can replace the framebuffer and leaves the window's bound.
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
  glViewport(0, 0, pixelWidth, pixelHeight);
  if (cameras_.empty()) {
    // No camera sees the scene: a plain background under the UI, as on a menu screen.
    const Vec4 sky = scene.settings().skyColor;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The camera of lowest depth is drawn first and is the only one passed true.
  for (size_t i = 0; i < cameras_.size(); ++i)
    scene_->drawCamera(scene, *cameras_[i], i == 0, pixelWidth, pixelHeight, quality);
  // Restores the full viewport for the UI, whatever the cameras set. The UI is laid out in window
  // units, which may differ from pixels.
  glViewport(0, 0, pixelWidth, pixelHeight);
  ui_->draw(scene, windowWidth, windowHeight);
  ui_->drawNotice(notice_, windowWidth, windowHeight);
  ui_->drawOverlay(overlay_, windowWidth, windowHeight);
  resolveTarget(pixelWidth, pixelHeight);
}

const DrawCounts& Renderer::sceneCounts() const {
  return scene_->frameCounts();
}

bool Renderer::readPixels(int width, int height, std::vector<unsigned char>& rgba) const {
  // An empty size fails before rgba is touched.
  if (width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Packs rows without padding to match the buffer: at an alignment of 8, a row 3 pixels wide
  // would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // An error still pending from an earlier GL call also makes this false.
  return glGetError() == GL_NO_ERROR;
}

}  // namespace furrow
