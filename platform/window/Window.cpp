/*
 * Brings up SDL, a window and a GL context in a fixed order, and the destructor undoes it in
 * reverse. open() must succeed before the size, id, swap and renderer calls, which use the window
 * or the current context without checking for them. Each step is recorded in a member as soon as
 * it succeeds, so the destructor can clean up after an open() that stopped halfway.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace furrow {

namespace {

// Must run before SDL_CreateWindow, because the window's pixel format is chosen from these
// attributes.
void requestContext(GlFlavour flavour) {
  const bool core = flavour == GlFlavour::kCore33;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts starts per subsystem, so these flags must match those in open().
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

bool Window::open(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, once
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  // The window is made anew for each flavour, since its format belongs to the attributes it was
  // created with.
  for (GlFlavour flavour : {GlFlavour::kCore33, GlFlavour::kEs30}) {
    requestContext(flavour);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) {
      flavour_ = flavour;
      break;
    }
    // A later failure overwrites an earlier one, so the final message carries the ES attempt's
    // reason. After a successful fallback the text of the first failure remains; read it only when
    // open() returns false.
    error = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    error = "cannot make an OpenGL 3.3 or GLES 3.0 context: " + error;
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return true;
}

void Window::size(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void Window::pixelSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

std::string Window::rendererName() const {
  // glGetString gives null when no context is current, and a std::string must not be built from
  // null.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(name ? name : "?") + ", " + (version ? version : "?");
}

}  // namespace furrow
