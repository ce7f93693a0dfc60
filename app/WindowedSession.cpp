#include "app/WindowedSession.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "controls/PlayerSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/InstallAudio.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Storage.h"
#include "platform/ui/PointerRouter.h"
#include "platform/window/SdlInput.h"
#include "platform/window/Window.h"

namespace furrow {

namespace {

constexpr int kWarmUpFrames = 5;  // uploads happen here; frame times count after them

// A software GL (Mesa's llvmpipe, which stands in for a phone's GPU on the test machines) takes
// megabytes of vertex storage from malloc on every draw call and gives them back after it;
// glibc would return them to the system and fault them in afresh each time, a tenth of the
// frame. Keeping freed memory for reuse costs a few megabytes of footprint.
void keepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace

WindowedSession::WindowedSession(Engine& engine, SessionOptions options)
    : engine_(engine), options_(std::move(options)) {}

WindowedSession::~WindowedSession() {
  engine_.setPresenter(nullptr);
  engine_.input().setBackend(nullptr);
  renderer_.reset();  // GL objects go while the context is still there
  input_.reset();
  window_.reset();
}

bool WindowedSession::open(std::string& error) {
  keepFreedMemory();
  window_ = std::make_unique<Window>();
  WindowOptions w;
  w.width = options_.width;
  w.height = options_.height;
  w.vsync = !options_.fixedDt;
  if (!window_->open(w, error)) return false;
  renderer_ =
      std::make_unique<Renderer>(window_->flavour(), engine_.config().assetsDir,
                                 [this](const std::string& line) { engine_.log().write(line); });
  if (!renderer_->start(error)) return false;
  router_ = std::make_unique<PointerRouter>(engine_.service<RenderWorld>());
  input_ = std::make_unique<SdlInput>(*window_, *router_);
  input_->onFocusChanged([this](bool focused) { focusChanged(focused); });
  engine_.input().setBackend(input_.get());
  engine_.setPresenter([this](Scene& scene) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window_->pixelSize(pw, ph);
    window_->size(ww, wh);
    renderer_->render(scene, pw, ph, ww, wh);
  });
  engine_.log().write("window: " + window_->rendererName());
  // Before the scene loads: the device cannot be swapped in under playing sounds.
  installOpenAlAudio(engine_);
  last_ = std::chrono::steady_clock::now();
  return true;
}

void WindowedSession::useScript(InputBackend* script) {
  input_->setScript(script);
}

void WindowedSession::focusChanged(bool focused) {
  if (!focused) engine_.input().noteFocusLost();  // a level opens its pause panel
  AudioSystem& audio = engine_.service<AudioSystem>();
  if (!focused && !audio.muted()) {
    audio.setMuted(true);
    mutedByFocus_ = true;
  } else if (focused && mutedByFocus_) {
    audio.setMuted(false);
    mutedByFocus_ = false;
  }
  if (options_.fixedDt) return;
  Time& time = engine_.time();
  if (!focused && pausedScale_ < 0) {
    pausedScale_ = time.timeScale();
    time.setTimeScale(0);
  } else if (focused && pausedScale_ >= 0) {
    // The game may have changed the scale meanwhile (a menu froze it): keep a freeze of its own.
    if (time.timeScale() == 0) time.setTimeScale(pausedScale_);
    pausedScale_ = -1;
  }
}

float WindowedSession::nextDt() {
  if (options_.fixedDt) return options_.dt;
  // The settings panel's 30 / 60 takes effect at once.
  const PlayerSettings& settings = engine_.service<PlayerSettings>();
  if (settingsSeen_ == 0) settingsSeen_ = settings.revision();
  if (settings.revision() != settingsSeen_) {
    settingsSeen_ = settings.revision();
    options_.maxFps = settings.fps();
  }
  // Hold the frame until its share of a second at the cap is over.
  const auto minFrame = std::chrono::duration<double>(1.0 / std::max(options_.maxFps, 1));
  auto now = std::chrono::steady_clock::now();
  if (now - last_ < minFrame && !options_.hostPacesFrames) {
    std::this_thread::sleep_for(minFrame - (now - last_));
    now = std::chrono::steady_clock::now();
  }
  // Whole milliseconds, the rest carried to the next frame: the clock keeps time, and a recorded
  // run keeps its frame times in a few bytes each (RunRecording).
  const double ms = std::chrono::duration<double, std::milli>(now - last_).count() + carryMs_;
  last_ = now;
  const double whole = std::max(1.0, std::round(ms));
  carryMs_ = std::clamp(ms - whole, -1000.0, 1000.0);
  return static_cast<float>(whole) / 1000.0f;
}

bool WindowedSession::frame(bool last) {
  const auto start = std::chrono::steady_clock::now();
  fitUiToWindow();
  renderer_->setNotice(engine_.service<Storage>().playerNotice());
  engine_.runFrame(nextDt());
  if (last && !options_.screenshotFile.empty()) screenshotFailed_ = !saveScreenshot();
  window_->swap();
  if (++frames_ > kWarmUpFrames) {
    measuredMs_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++measured_;
  }
  return !input_->quitRequested();
}

// The canvases scale their reference layout to the window as it is now (the player may have
// resized it); touches are measured in the same window units, so they land on what is drawn.
void WindowedSession::fitUiToWindow() {
  int w = 0, h = 0;
  window_->size(w, h);
  engine_.service<RenderWorld>().safeArea =
      Rect{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
}

double WindowedSession::meanFrameMs() const {
  return measured_ ? measuredMs_ / measured_ : 0;
}

const DrawCounts& WindowedSession::sceneCounts() const {
  return renderer_->sceneCounts();
}

bool WindowedSession::saveScreenshot() {
  int w = 0, h = 0;
  window_->pixelSize(w, h);
  std::vector<unsigned char> pixels;
  if (!renderer_->readPixels(w, h, pixels)) return false;
  // GL reads the bottom row first; PNG wants the top one first.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(options_.screenshotFile.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

}  // namespace furrow
