// SDL, opened when the first window is asked for (LazyLibrary): each function the game calls,
// forwarded. SDL_SetHint, SDL_InitSubSystem and SDL_GetError come before any other call and
// report a missing library as SDL would report a failed start; the shut-down call loads nothing.
#include <SDL.h>

#include "platform/app/LazyLibrary.h"

namespace {

// Built on the first call rather than at program start, so a forwarder works even when called
// while other globals are still being set up.
furrow::LazyLibrary& sdl() {
  static furrow::LazyLibrary library("libSDL2-2.0.so.0");  // one per process, like the library
  return library;
}

// Stub is the forwarder's own address and serves to give the pointer type, so arguments and result
// are checked against SDL's header. The name is plain text that the compiler cannot check: it must
// repeat the function's name exactly, or a different function would be called through the wrong
// type.
template <auto Stub>
decltype(Stub) real(const char* name) {
  return furrow::realFunction<Stub>(sdl(), name);
}

}  // namespace

extern "C" {

// Window::open ignores this result, so a missing library comes to light one step later, in
// SDL_InitSubSystem.
SDL_bool SDL_SetHint(const char* name, const char* value) {
  if (!sdl().available()) return SDL_FALSE;
  return real<&SDL_SetHint>("SDL_SetHint")(name, value);
}

// Any non-zero result makes Window::open stop and ask SDL_GetError for the reason, so -1 is enough
// here.
int SDL_InitSubSystem(Uint32 flags) {
  if (!sdl().available()) return -1;
  return real<&SDL_InitSubSystem>("SDL_InitSubSystem")(flags);
}

// Without the library there is no SDL to ask, so the loader's own message takes the place of
// SDL's.
const char* SDL_GetError(void) {
  if (!sdl().available()) return sdl().error().c_str();
  return real<&SDL_GetError>("SDL_GetError")();
}

// Tests opened() where the calls above test available(); if SDL was never opened, there is nothing
// to stop.
void SDL_QuitSubSystem(Uint32 flags) {
  if (sdl().opened()) real<&SDL_QuitSubSystem>("SDL_QuitSubSystem")(flags);
}

// From here on the forwarders do not check for the library. They rely on SDL_InitSubSystem having
// succeeded first, as Window::open makes sure before it creates a window.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  return real<&SDL_CreateWindow>("SDL_CreateWindow")(title, x, y, w, h, flags);
}

void SDL_DestroyWindow(SDL_Window* window) {
  real<&SDL_DestroyWindow>("SDL_DestroyWindow")(window);
}

Uint32 SDL_GetWindowID(SDL_Window* window) {
  return real<&SDL_GetWindowID>("SDL_GetWindowID")(window);
}

void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  real<&SDL_GetWindowSize>("SDL_GetWindowSize")(window, w, h);
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  return real<&SDL_GL_CreateContext>("SDL_GL_CreateContext")(window);
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
  real<&SDL_GL_DeleteContext>("SDL_GL_DeleteContext")(context);
}

// Differs from SDL_GetWindowSize on high-density screens: a 1280 x 720 window at scale 2 has a
// drawable of 2560 x 1440.
void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
  real<&SDL_GL_GetDrawableSize>("SDL_GL_GetDrawableSize")(window, w, h);
}

int SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
  return real<&SDL_GL_MakeCurrent>("SDL_GL_MakeCurrent")(window, context);
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
  return real<&SDL_GL_SetAttribute>("SDL_GL_SetAttribute")(attr, value);
}

int SDL_GL_SetSwapInterval(int interval) {
  return real<&SDL_GL_SetSwapInterval>("SDL_GL_SetSwapInterval")(interval);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  real<&SDL_GL_SwapWindow>("SDL_GL_SwapWindow")(window);
}

// Takes one event per call and gives 0 once the queue is empty, so a caller drains the queue by
// looping.
int SDL_PollEvent(SDL_Event* event) {
  return real<&SDL_PollEvent>("SDL_PollEvent")(event);
}

// Takes a device index, which can shift as pads come and go; the lasting id of an open pad comes
// from SDL_GameControllerGetJoystick and then SDL_JoystickInstanceID.
SDL_GameController* SDL_GameControllerOpen(int joystick_index) {
  return real<&SDL_GameControllerOpen>("SDL_GameControllerOpen")(joystick_index);
}

void SDL_GameControllerClose(SDL_GameController* gamecontroller) {
  real<&SDL_GameControllerClose>("SDL_GameControllerClose")(gamecontroller);
}

Sint16 SDL_GameControllerGetAxis(SDL_GameController* gamecontroller, SDL_GameControllerAxis axis) {
  return real<&SDL_GameControllerGetAxis>("SDL_GameControllerGetAxis")(gamecontroller, axis);
}

Uint8 SDL_GameControllerGetButton(SDL_GameController* gamecontroller,
                                  SDL_GameControllerButton button) {
  return real<&SDL_GameControllerGetButton>("SDL_GameControllerGetButton")(gamecontroller, button);
}

SDL_Joystick* SDL_GameControllerGetJoystick(SDL_GameController* gamecontroller) {
  return real<&SDL_GameControllerGetJoystick>("SDL_GameControllerGetJoystick")(gamecontroller);
}

SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick* joystick) {
  return real<&SDL_JoystickInstanceID>("SDL_JoystickInstanceID")(joystick);
}

// Bounds the device_index of the next two calls, which runs from 0 to one less than this count.
int SDL_NumSensors(void) {
  return real<&SDL_NumSensors>("SDL_NumSensors")();
}

SDL_SensorType SDL_SensorGetDeviceType(int device_index) {
  return real<&SDL_SensorGetDeviceType>("SDL_SensorGetDeviceType")(device_index);
}

SDL_Sensor* SDL_SensorOpen(int device_index) {
  return real<&SDL_SensorOpen>("SDL_SensorOpen")(device_index);
}

void SDL_SensorClose(SDL_Sensor* sensor) {
  real<&SDL_SensorClose>("SDL_SensorClose")(sensor);
}

// `data` must have room for num_values floats.
int SDL_SensorGetData(SDL_Sensor* sensor, float* data, int num_values) {
  return real<&SDL_SensorGetData>("SDL_SensorGetData")(sensor, data, num_values);
}

}  // extern "C"
