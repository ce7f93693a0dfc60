#pragma once
// WindowedSession: the game in a window. It opens the window and the GL renderer, gives the
// engine SDL's input (or the runner's script) and the renderer as its presenter, and paces the
// frames: real time, capped at the frame-rate setting, or a fixed frame time for repeatable
// screenshots. Sound goes to the machine's output device (silently on, if there is none).
// The help pages (F1) are the dashboard's own. Losing focus mutes the game and pauses it (time
// scale 0); when focus returns it picks up at the time scale and the sound it had (fixed-time
// runs only mute: they must come out the same whatever the desktop does).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/DrawPlan.h"

namespace furrow {

class Engine;
class PointerRouter;
class Renderer;
class SdlInput;
class Window;

struct SessionOptions {
  int width = 1280, height = 720;  // window size, screen pixels
  int maxFps = 60;                 // frame-rate cap; 30 saves phone batteries
  bool fixedDt = false;            // frames advance by `dt`, not by the clock
  float dt = 1.0f / 60.0f;
  std::string screenshotFile;    // PNG of the last frame, or empty
  bool hostPacesFrames = false;  // the caller runs frames at the display's pace (the browser)
};

class WindowedSession {
 public:
  WindowedSession(Engine& engine, SessionOptions options);
  ~WindowedSession();

  // Opens the window and starts the renderer; false with `error` if it cannot.
  bool open(std::string& error);
  // The runner's script in place of the player's input (replays, tests).
  void useScript(InputBackend* script);
  // The frame time of a fixed-time run from the next frame on (an input script's `dt`).
  void setFixedDt(float dt) { options_.dt = dt; }
  // Runs one frame and shows it; with `last` set, writes the screenshot before showing it.
  // False once the player closed the window.
  bool frame(bool last);
  bool screenshotFailed() const { return screenshotFailed_; }
  // Mean milliseconds per frame after the first few (shader and mesh uploads), for the log.
  double meanFrameMs() const;
  // The scene's draw calls and triangles in the last frame shown, for the log.
  const DrawCounts& sceneCounts() const;

 private:
  void focusChanged(bool focused);
  void fitUiToWindow();
  bool saveScreenshot();
  float nextDt();

  Engine& engine_;
  SessionOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<Renderer> renderer_;
  std::chrono::steady_clock::time_point last_;
  double carryMs_ = 0;         // real time not yet handed to the engine, ms
  float pausedScale_ = -1;     // the time scale before focus went; -1 while focused
  bool mutedByFocus_ = false;  // the mute is ours, to lift when focus returns
  bool screenshotFailed_ = false;
  uint64_t settingsSeen_ = 0;  // the player's settings' revision whose frame-rate cap holds
  int frames_ = 0;
  double measuredMs_ = 0;
  int measured_ = 0;
};

// The controls overlay's text (also in docs/controls.md).

}  // namespace furrow
