#include "platform/window/SdlInput.h"

#include <cmath>

#include "platform/window/SdlKeys.h"
#include "platform/window/Window.h"

namespace furrow {

namespace {

constexpr float kDeadZone = 0.18f;     // of a stick's travel; less counts as at rest
constexpr float kTriggerBrake = 0.4f;  // left trigger past this holds the brake
constexpr float kLookSpeed = 1.5f;     // Mouse X/Y per frame at full right-stick travel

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

float stick(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  if (std::abs(v) < kDeadZone) return 0;
  return std::clamp((std::abs(v) - kDeadZone) / (1 - kDeadZone), 0.0f, 1.0f) * (v < 0 ? -1 : 1);
}

}  // namespace

SdlInput::SdlInput(Window& window, PointerRouter& router) : window_(window), router_(router) {
  // The hydraulics and the tractor's own keys, as docs/controls.md lists them.
  bindButton(SDL_CONTROLLER_BUTTON_A, Key::E);
  bindButton(SDL_CONTROLLER_BUTTON_B, Key::Q);
  bindButton(SDL_CONTROLLER_BUTTON_X, Key::R);
  bindButton(SDL_CONTROLLER_BUTTON_Y, Key::F);
  bindButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Z);
  bindButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::X);
  bindButton(SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PageUp);
  bindButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PageDown);
  bindButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Alpha1);
  bindButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Alpha2);
  bindButton(SDL_CONTROLLER_BUTTON_BACK, Key::Tab);
  bindButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::RightShift);
  bindButton(SDL_CONTROLLER_BUTTON_START, Key::Escape);
}

SdlInput::~SdlInput() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void SdlInput::bindButton(SDL_GameControllerButton button, Key key) {
  if (button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX)
    buttonKeys_[static_cast<size_t>(button)] = key;
}

void SdlInput::poll(uint64_t frame, InputEvents& out) {
  InputEvents& player = script_ ? discarded_ : out;
  discarded_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, player);
  if (pad_) pollGamepad(player);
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
      if (e.key.repeat) break;
      Key k = keyFromScancode(e.key.keysym.scancode);
      if (k == Key::None) break;
      keysHeld_[static_cast<size_t>(k)] = e.type == SDL_KEYDOWN;
      out.keys.push_back({k, e.type == SDL_KEYDOWN});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = mouseButton(e.button.button);
      if (b < 0) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      out.mouseButtons.push_back({b, down});
      Vec2 at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      out.pointer = at;
      if (b == 0)
        down ? void(router_.pointerDown(PointerRouter::kMouse, at))
             : router_.pointerUp(PointerRouter::kMouse);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      out.pointer = Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      out.pointerDelta +=
          Vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
      break;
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
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        for (int a = 0; a < kAxisCount; ++a) setAxis(static_cast<Axis>(a), std::nullopt, out);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleController(e.cbutton, out);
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

Vec2 SdlInput::fingerPixel(float x, float y) const {
  int w = 0, h = 0;
  window_.size(w, h);
  return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

void SdlInput::handleTouch(const SDL_TouchFingerEvent& e, InputEvents& out) {
  const Vec2 at = fingerPixel(e.x, e.y);
  const bool first = firstFinger_ && *firstFinger_ == e.fingerId;
  if (e.type == SDL_FINGERDOWN) {
    router_.pointerDown(e.fingerId, at);
    if (!firstFinger_) {
      firstFinger_ = e.fingerId;
      out.pointer = at;
      out.mouseButtons.push_back({0, true});
    }
  } else if (e.type == SDL_FINGERUP) {
    router_.pointerUp(e.fingerId);
    if (first) {
      firstFinger_.reset();
      out.pointer = at;
      out.mouseButtons.push_back({0, false});
    }
  } else if (first) {
    const Vec2 d = fingerPixel(e.dx, e.dy);
    out.pointer = at;
    out.pointerDelta += Vec2(d.x, -d.y);
  }
}

void SdlInput::handleController(const SDL_ControllerButtonEvent& e, InputEvents& out) {
  if (e.button >= SDL_CONTROLLER_BUTTON_MAX) return;
  Key k = buttonKeys_[e.button];
  if (k == Key::None) return;
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  keysHeld_[static_cast<size_t>(k)] = down;
  out.keys.push_back({k, down});
}

void SdlInput::pollGamepad(InputEvents& out) {
  const float throttle = stick(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  const float forward = -stick(pad_, SDL_CONTROLLER_AXIS_LEFTY);
  const float vertical = std::abs(forward) > throttle ? forward : throttle;
  const float horizontal = stick(pad_, SDL_CONTROLLER_AXIS_LEFTX);
  const float lookX = stick(pad_, SDL_CONTROLLER_AXIS_RIGHTX);
  const float lookY = -stick(pad_, SDL_CONTROLLER_AXIS_RIGHTY);
  // At rest the pad gives the axes back to the keyboard and the mouse.
  auto value = [](float v, float scale) {
    return v == 0 ? std::nullopt : std::optional(v * scale);
  };
  setAxis(Axis::Vertical, value(vertical, 1), out);
  setAxis(Axis::Horizontal, value(horizontal, 1), out);
  setAxis(Axis::MouseX, value(lookX, kLookSpeed), out);
  setAxis(Axis::MouseY, value(lookY, kLookSpeed), out);
  const bool braking =
      static_cast<float>(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) /
          32767.0f >
      kTriggerBrake;
  if (braking != padBraking_) {
    padBraking_ = braking;
    out.keys.push_back({Key::LeftShift, braking});
  }
}

void SdlInput::setAxis(Axis axis, std::optional<float> value, InputEvents& out) {
  auto& last = padAxes_[static_cast<size_t>(axis)];
  if (last == value) return;
  last = value;
  out.axes.push_back({axis, value});
}

void SdlInput::releaseEverything(InputEvents& out) {
  // Keys let go while another window has the keyboard never come back as key-ups.
  for (size_t k = 0; k < keysHeld_.size(); ++k)
    if (keysHeld_[k]) {
      keysHeld_[k] = false;
      out.keys.push_back({static_cast<Key>(k), false});
    }
  for (int b = 0; b < kMouseButtonCount; ++b) out.mouseButtons.push_back({b, false});
  router_.releaseAll();
  firstFinger_.reset();
}

}  // namespace furrow
