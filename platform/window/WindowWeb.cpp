// Window in the browser: the page's canvas (#canvas) with a WebGL 2 context, made through SDL's
// emscripten backend. WebGL 2 is GLES 3.0, so the renderer gets the ES flavour; the canvas
// follows the page's size and the screen's pixel ratio (web/shell.html keeps its CSS size).

#include <SDL.h>
#include <emscripten/html5.h>
#include <epoxy/gl.h>

#include <cmath>

#include "platform/window/Window.h"

namespace furrow {

namespace {

// The canvas's size on the page, in CSS pixels (the UI's and the touches' units).
void cssSize(int& width, int& height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  width = std::max(1, static_cast<int>(std::lround(w)));
  height = std::max(1, static_cast<int>(std::lround(h)));
}

}  // namespace

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, once
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keys the game does not use (F5, Ctrl+R, ...) stay the browser's.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int width = options.width, height = options.height;
  cssSize(width, height);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                             SDL_WINDOWPOS_UNDEFINED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot make a WebGL 2 context: ") + SDL_GetError();
    return false;
  }
  flavour_ = GlFlavour::kEs30;
  SDL_GL_MakeCurrent(window_, context_);
  return true;
}

void Window::size(int& width, int& height) const {
  cssSize(width, height);
}

void Window::pixelSize(int& width, int& height) const {
  // The drawing buffer follows the canvas's size on the page at the screen's pixel density,
  // so text stays sharp on a phone and a rotated or resized page is drawn whole.
  int w = 0, h = 0;
  cssSize(w, h);
  const double ratio = emscripten_get_device_pixel_ratio();
  width = std::max(1, static_cast<int>(std::lround(w * ratio)));
  height = std::max(1, static_cast<int>(std::lround(h * ratio)));
  int cw = 0, ch = 0;
  emscripten_get_canvas_element_size("#canvas", &cw, &ch);
  if (cw != width || ch != height) emscripten_set_canvas_element_size("#canvas", width, height);
}

uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::swap() {
  // The browser shows the frame when the main-loop callback returns.
}

std::string Window::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(name ? name : "?") + ", " + (version ? version : "?");
}

}  // namespace furrow
