#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/input/RunRecording.h"

namespace furrow {

namespace {
constexpr std::array<std::string_view, kAxisCount> kAxisNames = {
    "Vertical", "Horizontal", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};
constexpr float kAxisSensitivity = 3.0f;  // units per second toward a held key's target
constexpr float kAxisGravity = 3.0f;      // units per second back to 0 once released
constexpr float kPointerScale = 0.1f;     // axis units per pixel
constexpr float kScrollScale = 0.1f;      // axis units per wheel notch

// The pointer axes and the scripted values are published whenever events arrive, so that events
// applied after the poll (through the engine's frame input hook) count in that very frame, as a
// backend's do. The driving axes' easing stays in beginFrame: it must run once per frame.
// Pointer axes are deltas, so they have no natural bound; this one is a thousand pixels per
// frame, far beyond a real hand, and keeps a hostile value from turning a camera into NaN.
constexpr float kMaxPointerAxis = 100.0f;

float withinRange(float v) {
  return std::isfinite(v) ? std::clamp(v, -kMaxPointerAxis, kMaxPointerAxis) : 0.0f;
}

// A gamepad's or script's value wins over an on-screen control's, which wins over the keyboard.
void publishAxes(std::array<float, kAxisCount>& axes, std::array<float, kAxisCount>& keyboard,
                 const std::array<std::optional<float>, kAxisCount>& overrides,
                 const std::array<std::optional<float>, kAxisCount>& touch, Vec2 delta,
                 float scroll) {
  keyboard[static_cast<int>(Axis::MouseX)] = delta.x * kPointerScale;
  keyboard[static_cast<int>(Axis::MouseY)] = delta.y * kPointerScale;
  keyboard[static_cast<int>(Axis::MouseScrollWheel)] = scroll * kScrollScale;
  for (int i = 0; i < kAxisCount; ++i)
    axes[i] = withinRange(overrides[i].value_or(touch[i].value_or(keyboard[i])));
}
}  // namespace

std::string_view axisName(Axis axis) {
  return kAxisNames[static_cast<size_t>(axis)];
}

std::optional<Axis> axisFromName(std::string_view name) {
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (kAxisNames[i] == name) return static_cast<Axis>(i);
  return std::nullopt;
}

Input::Input() {
  events_.keys.reserve(32);
  events_.mouseButtons.reserve(8);
  events_.axes.reserve(8);
}

void Input::beginFrame(uint64_t frame, float realDt) {
  down_.reset();
  up_.reset();
  buttonsDown_ = {};
  buttonsUp_ = {};
  frameDelta_ = Vec2(0, 0);
  frameScroll_ = 0;
  focusLost_ = focusLostPending_;
  focusLostPending_ = false;
  events_.clear();
  if (replay_) {
    pollPlayerOnly(frame);
    replay_->poll(replayFrame_, events_);
    apply(events_);
  } else if (backend_) {
    backend_->poll(frame, events_);
    apply(events_);
  }
  if (recording_ && !replay_) recording_->events(events_);
  easeAxis(Axis::Vertical, keyboardTarget(Key::UpArrow, Key::W, Key::DownArrow, Key::S), realDt);
  easeAxis(Axis::Horizontal, keyboardTarget(Key::RightArrow, Key::D, Key::LeftArrow, Key::A),
           realDt);
  publish();
}

void Input::pollPlayerOnly(uint64_t frame) {
  playerEvents_.clear();
  if (!backend_) return;
  playerLocked_ = true;
  backend_->poll(frame, playerEvents_);
  playerLocked_ = false;
}

void Input::noteFocusLost() {
  // A playback pauses itself instead: the game must not see what the recorded run did not.
  if (replay_) {
    replayFocusLost_ = true;
    return;
  }
  focusLostPending_ = true;
  if (recording_) recording_->interrupt();
}

void Input::releaseAll() {
  held_.reset();
  down_.reset();
  up_.reset();
  keyboardHeld_.reset();
  onScreenHolds_ = {};
  buttonsHeld_ = buttonsDown_ = buttonsUp_ = {};
  axes_ = keyboardAxes_ = {};
  overrides_ = touchAxes_ = {};
  accelerometer_.reset();
  frameDelta_ = Vec2(0, 0);
  frameScroll_ = 0;
  publish();
}

std::vector<Key> Input::keysHeld() const {
  std::vector<Key> keys;
  for (size_t i = 0; i < kKeyCount; ++i)
    if (keyboardHeld_[i]) keys.push_back(static_cast<Key>(i));
  return keys;
}

std::vector<int> Input::mouseButtonsHeld() const {
  std::vector<int> buttons;
  for (int b = 0; b < kMouseButtonCount; ++b)
    if (buttonsHeld_[b]) buttons.push_back(b);
  return buttons;
}

void Input::publish() {
  publishAxes(axes_, keyboardAxes_, overrides_, touchAxes_, frameDelta_, frameScroll_);
  axes_[static_cast<int>(Axis::MouseX)] *= lookScale_;
  axes_[static_cast<int>(Axis::MouseY)] *= invertLook_ ? -lookScale_ : lookScale_;
}

void Input::setLook(float scale, bool invertY) {
  lookScale_ = std::clamp(scale, 0.1f, 5.0f);
  invertLook_ = invertY;
  publish();
}

void Input::setHeld(size_t i, bool held) {
  if (held && !held_[i]) down_[i] = true;
  if (!held && held_[i]) up_[i] = true;
  held_[i] = held;
}

void Input::holdKey(Key k, bool down) {
  if (k == Key::None) return;
  const size_t i = index(k);
  uint8_t& holds = onScreenHolds_[i];
  if (down)
    holds = static_cast<uint8_t>(std::min(holds + 1, 255));
  else if (holds > 0)
    --holds;
  setHeld(i, keyboardHeld_[i] || holds > 0);
}

void Input::setTouchAxis(Axis a, std::optional<float> value) {
  if (value) value = std::clamp(*value, -1.0f, 1.0f);
  touchAxes_[static_cast<int>(a)] = value;
  publish();
}

void Input::apply(const InputEvents& events) {
  for (const auto& e : events.keys) {
    if (e.key == Key::None) continue;
    if (e.down) device_ = InputDevice::Keyboard;  // a gamepad's buttons say so below
    const size_t i = index(e.key);
    keyboardHeld_[i] = e.down;
    setHeld(i, e.down || onScreenHolds_[i] > 0);
  }
  for (const auto& e : events.mouseButtons) {
    if (!valid(e.button)) continue;
    if (e.down && !buttonsHeld_[e.button]) buttonsDown_[e.button] = true;
    if (!e.down && buttonsHeld_[e.button]) buttonsUp_[e.button] = true;
    buttonsHeld_[e.button] = e.down;
  }
  for (const auto& a : events.axes) {
    std::optional<float> v = a.value;
    // The driving axes stay within [-1, 1] whatever feeds them; pointer axes do not.
    if (v && !std::isfinite(*v)) v = 0.0f;
    if (v && (a.axis == Axis::Vertical || a.axis == Axis::Horizontal))
      v = std::clamp(*v, -1.0f, 1.0f);
    overrides_[static_cast<int>(a.axis)] = v;
  }
  if (events.pointer) pointer_ = *events.pointer;
  if (events.accelerometer) accelerometer_ = events.accelerometer;
  if (events.gamepadUsed) gamepadInUse_ = true;
  if (events.touchUsed) gamepadInUse_ = false;
  if (events.gamepadUsed) device_ = InputDevice::Gamepad;
  if (events.touchUsed) device_ = InputDevice::Touch;
  frameDelta_ += events.pointerDelta;
  frameScroll_ += events.scroll;
  publish();
}

float Input::keyboardTarget(Key pos1, Key pos2, Key neg1, Key neg2) const {
  float t = 0;
  if (getKey(pos1) || getKey(pos2)) t += 1;
  if (getKey(neg1) || getKey(neg2)) t -= 1;
  return t;
}

void Input::easeAxis(Axis a, float target, float dt) {
  float& v = keyboardAxes_[static_cast<int>(a)];
  if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;  // snap on reversal
  float rate = target != 0 ? kAxisSensitivity : kAxisGravity;
  v = moveTowards(v, target, rate * dt);
}

}  // namespace furrow
