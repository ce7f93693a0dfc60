#pragma once
// Window: the SDL window and its GL context. It asks for OpenGL 3.3 core and falls back to
// OpenGL ES 3.0 (what phones and some desktops give); the renderer learns which from flavour().
// SDL is started here and stopped when the window goes.

#include <string>

#include "platform/render/GlProgram.h"

struct SDL_Window;

namespace furrow {

struct WindowOptions {
  std::string title = "Furrow";
  int width = 1280;  // window size, screen pixels
  int height = 720;
  bool vsync = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with `error` (SDL's reason) if no window or no GL context can be made.
  bool open(const WindowOptions& options, std::string& error);
  bool isOpen() const { return window_ != nullptr; }
  GlFlavour flavour() const { return flavour_; }
  // Where the UI and touches are measured, and where GL draws (more on high-density screens).
  void size(int& width, int& height) const;
  void pixelSize(int& width, int& height) const;
  uint32_t id() const;  // SDL's window id, to tell its events apart
  void swap();
  // What the GL driver calls itself ("llvmpipe (LLVM 15.0.6, 256 bits)", ...).
  std::string rendererName() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdlStarted_ = false;
  GlFlavour flavour_ = GlFlavour::kCore33;
};

}  // namespace furrow
