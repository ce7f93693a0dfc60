/*
 * Turns SDL events and polled device state into one frame's InputEvents. Each poll drains the
 * event queue first, then samples the gamepad and the accelerometer, and lastly runs an attached
 * script. Fingers and left-button drags pass through the gestures object, which tells on-screen
 * buttons, view turning and pinches apart. Held keys and mouse buttons are remembered between
 * polls, so that losing focus can let the keys go and stop a drag.
 */
#include "platform/window/SdlInput.h"

#include <cmath>

#include "platform/window/SdlKeys.h"
#include "platform/window/Window.h"

namespace furrow {

namespace {

int mouseButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// The gestures keep a reference to the router, so it must outlive this object. SDL's sensor
// subsystem has to be running by now, or no accelerometer is found.
SdlInput::SdlInput(Window& window, PointerRouter& router) : window_(window), gestures_(router) {
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
}

SdlInput::~SdlInput() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void SdlInput::bindButton(SDL_GameControllerButton button, Key key) {
  // Rejects SDL's invalid button, which is -1; the cast relies on PadButton numbering its buttons
  // as SDL does.
  if (button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX)
    padMapping_.bind(static_cast<PadButton>(button), key);
}

void SdlInput::poll(uint64_t frame, InputEvents& out) {
  // With a script attached, the player's events go into a buffer emptied each poll. The SDL queue
  // is still drained, so quitting and focus changes keep working.
  InputEvents& player = script_ ? discarded_ : out;
  discarded_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, player);
  // Sampled after the events, so a pad plugged in or pulled out this frame is already opened or
  // closed.
  if (pad_) pollGamepad(player);
  if (accelerometer_) pollSensor(player);
  if (script_) script_->poll(frame, out);
}

void SdlInput::handle(const SDL_Event& e, InputEvents& out) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindow(e.window, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat sends further key-downs for a key already held; one press must give one event.
      if (e.key.repeat) break;
      Key k = keyFromScancode(e.key.keysym.scancode);
      if (k == Key::None) break;
      keysHeld_[static_cast<size_t>(k)] = e.type == SDL_KEYDOWN;
      out.keys.push_back({k, e.type == SDL_KEYDOWN});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleMouseButton(e.button, out);
      break;
    case SDL_MOUSEMOTION: {
      // SDL also reports touches as mouse events under this id; handleTouch covers them, and
      // taking both would count a finger twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      out.pointer = at;
      // A left drag may belong to an on-screen button, so the gestures decide whether it turns the
      // view; the other buttons turn it directly.
      if (mouseHeld_[0]) {
        gestures_.move(PointerRouter::kMouse, at, out);
      } else if (mouseHeld_[1] || mouseHeld_[2]) {
        out.pointerDelta +=
            Vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      out.scroll += e.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      handleTouch(e.tfinger, out);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The removal event carries an instance id, while the added event carries a device index,
      // hence the lookup.
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        padMapping_.disconnect(out);
      }
      break;
    default:
      break;
  }
}

void SdlInput::handleWindow(const SDL_WindowEvent& e, InputEvents& out) {
  if (e.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    releaseEverything(out);
    if (focusChanged_) focusChanged_(false);
  }
  if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED && focusChanged_) focusChanged_(true);
}

// SDL gives finger positions as fractions of the window: x = 0.5 in a window 1280 wide becomes
// 640.
Vec2 SdlInput::fingerPixel(float x, float y) const {
  int w = 0, h = 0;
  window_.size(w, h);
  return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& e, InputEvents& out) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const int b = mouseButton(e.button);
  if (b < 0) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  mouseHeld_[static_cast<size_t>(b)] = down;
  out.mouseButtons.push_back({b, down});
  const Vec2 at(static_cast<float>(e.x), static_cast<float>(e.y));
  out.pointer = at;
  if (b != 0) return;
  down ? gestures_.down(PointerRouter::kMouse, at, out) : gestures_.up(PointerRouter::kMouse, out);
}

void SdlInput::handleTouch(const SDL_TouchFingerEvent& e, InputEvents& out) {
  const Vec2 at = fingerPixel(e.x, e.y);
  const bool first = firstFinger_ && *firstFinger_ == e.fingerId;
  if (e.type == SDL_FINGERDOWN) {
    out.touchUsed = true;
    gestures_.down(e.fingerId, at, out);
    // The first finger doubles as mouse button 0. If it lifts while others stay down, none of them
    // takes over; the next finger to go down does.
    if (!firstFinger_) {
      firstFinger_ = e.fingerId;
      out.pointer = at;
      out.mouseButtons.push_back({0, true});
    }
  } else if (e.type == SDL_FINGERUP) {
    gestures_.up(e.fingerId, out);
    if (first) {
      firstFinger_.reset();
      out.pointer = at;
      out.mouseButtons.push_back({0, false});
    }
  } else {
    gestures_.move(e.fingerId, at, out);
    if (first) out.pointer = at;
  }
}

void SdlInput::pollGamepad(InputEvents& out) {
  GamepadState state;
  // SDL axes run from -32768 to 32767, so full negative comes out a hair below -1.
  for (int a = 0; a < kPadAxisCount; ++a)
    state.axes[static_cast<size_t>(a)] = static_cast<float>(SDL_GameControllerGetAxis(
                                             pad_, static_cast<SDL_GameControllerAxis>(a))) /
                                         32767.0f;
  for (int b = 0; b < kPadButtonCount; ++b)
    state.buttons[static_cast<size_t>(b)] =
        SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(b)) != 0;
  padMapping_.update(state, out);
}

void SdlInput::pollSensor(InputEvents& out) {
  float g[3] = {0, 0, 0};
  // On a failed read the event's accelerometer value is left as it was.
  if (SDL_SensorGetData(accelerometer_, g, 3) == 0) out.accelerometer = Vec3(g[0], g[1], g[2]);
}

void SdlInput::releaseEverything(InputEvents& out) {
  // Keys let go while another window has the keyboard never come back as key-ups.
  for (size_t k = 0; k < keysHeld_.size(); ++k)
    if (keysHeld_[k]) {
      keysHeld_[k] = false;
      out.keys.push_back({static_cast<Key>(k), false});
    }
  // Sent for every button, held or not, which also ends the press the first finger stands for.
  for (int b = 0; b < kMouseButtonCount; ++b) out.mouseButtons.push_back({b, false});
  mouseHeld_ = {};
  padMapping_.disconnect(out);
  gestures_.releaseAll();
  // A finger still down now counts as no longer first, so its later lift sends no second
  // button-up.
  firstFinger_.reset();
}

}  // namespace furrow
