#pragma once
// Input: one snapshot per frame. The backend reports what happened since the last poll (key and
// mouse-button events in order, pointer moves, scroll, scripted axis values); the snapshot then
// tells for each key whether it is held, went down this frame or went up this frame. The
// snapshot stays the same for every physics step of the frame.
//
// Axes: "Vertical" (W/S, up/down arrows) and "Horizontal" (D/A, right/left arrows) ease toward
// the keys' target at 3 units per second and snap to 0 when the keys reverse, each in [-1, 1];
// "Mouse X" and "Mouse Y" are the pointer's motion this frame (0.1 per pixel); "Mouse
// ScrollWheel" is the wheel's turn this frame (0.1 per notch). A scripted or gamepad value set on
// an axis replaces the keyboard's until it is cleared.
//
// On-screen controls (pedals, steering, hydraulics buttons) drive the same keys and axes: a
// held on-screen key reads exactly as the keyboard's (holdKey; several controls may hold one key,
// it goes up when the last lets go), and a touch axis value (setTouchAxis) stands in for the
// keyboard until cleared, while a gamepad's or a script's value still wins over it.
// Which device the player uses last (gamepad or touch) decides whether on-screen controls show.

#include <array>
#include <bitset>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace furrow {

enum class Axis { Vertical, Horizontal, MouseX, MouseY, MouseScrollWheel, Count };
inline constexpr int kAxisCount = static_cast<int>(Axis::Count);
std::string_view axisName(Axis axis);
std::optional<Axis> axisFromName(std::string_view name);

inline constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

// What a backend reports for one poll.
struct InputEvents {
  struct KeyEvent {
    Key key;
    bool down;
  };
  struct ButtonEvent {
    int button;
    bool down;
  };
  struct AxisValue {
    Axis axis;
    std::optional<float> value;  // empty: back to the keyboard
  };
  std::vector<KeyEvent> keys;
  std::vector<ButtonEvent> mouseButtons;
  std::vector<AxisValue> axes;
  std::optional<Vec2> pointer;        // new pointer position in window pixels
  std::optional<Vec3> accelerometer;  // gravity as the device's sensor reads it, m/s²
  bool gamepadUsed = false;           // a gamepad stick or button moved this poll
  bool touchUsed = false;             // a finger touched the screen this poll
  Vec2 pointerDelta{0, 0};            // pointer motion in pixels (y grows upward)
  float scroll = 0;                   // wheel notches, positive away from the player
  void clear() {
    keys.clear();
    mouseButtons.clear();
    axes.clear();
    pointer.reset();
    accelerometer.reset();
    gamepadUsed = touchUsed = false;
    pointerDelta = Vec2(0, 0);
    scroll = 0;
  }
};

// Where input comes from: SDL on the desktop, a script in tests and replays.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Fills `out` (already cleared) with what happened for frame `frame`.
  virtual void poll(uint64_t frame, InputEvents& out) = 0;
};

// What the player drives with; texts that name controls name this device's.
enum class InputDevice : int { Keyboard = 0, Touch = 1, Gamepad = 2 };

class RunRecording;

class Input {
 public:
  Input();
  void setBackend(InputBackend* backend) { backend_ = backend; }

  // Records each frame's events (and, through recordingNow, the on-screen presses of the input
  // phase) into `recording`; null records nothing.
  void setRecording(RunRecording* recording) { recording_ = recording; }
  // The recording while the frame's input is read, else null: presses made later in the frame
  // (a panel hiding its held buttons) follow from the input and happen again in a playback.
  RunRecording* recordingNow() const { return inputPhase_ ? recording_ : nullptr; }
  void setInputPhase(bool on) { inputPhase_ = on; }
  // A playback's events in place of the player's, polled by the playback's own frame number
  // (setReplayFrame; frames held while it is paused do not count). The backend is still polled
  // (the window stays alive) but what the player does is only kept in playerEvents(), and
  // on-screen buttons refuse presses (playerLocked) unless they are the playback's own.
  void setReplay(InputBackend* replay) { replay_ = replay; }
  void setReplayFrame(uint64_t frame) { replayFrame_ = frame; }
  bool playerLocked() const { return playerLocked_; }
  // The runner's script stands for the player too: its presses are refused the same way.
  void setPlayerLocked(bool on) { playerLocked_ = on; }
  const InputEvents& playerEvents() const { return playerEvents_; }
  // True once after the window lost focus during a playback (which then pauses).
  bool takeFocusLostDuringReplay() { return std::exchange(replayFocusLost_, false); }
  // Polls the backend for the player alone, for a frame that does not run (a paused playback).
  void pollPlayerOnly(uint64_t frame);
  // Lets go of everything: keys, on-screen holds, mouse buttons, axis values, the eased axes.
  void releaseAll();
  // Keys and mouse buttons held now, by the keyboard or pad (not on-screen controls).
  std::vector<Key> keysHeld() const;
  std::vector<int> mouseButtonsHeld() const;

  // Frame loop phase 1. `realDt` is the unscaled frame time, for the axes' easing.
  void beginFrame(uint64_t frame, float realDt);
  // Applies events directly (tests and the runner's script).
  void apply(const InputEvents& events);

  bool getKey(Key k) const { return k != Key::None && held_[index(k)]; }
  bool getKeyDown(Key k) const { return k != Key::None && down_[index(k)]; }
  bool getKeyUp(Key k) const { return k != Key::None && up_[index(k)]; }
  bool anyKey() const { return held_.any(); }

  float getAxis(Axis a) const { return axes_[static_cast<int>(a)]; }

  // An on-screen control holds or lets go of a key; takes effect at once, in this frame.
  void holdKey(Key k, bool down);
  // An on-screen control's value for an axis; empty gives the axis back to the keyboard.
  void setTouchAxis(Axis a, std::optional<float> value);
  // The player's look settings: "Mouse X" / "Mouse Y" times `scale`, and "Mouse Y" turned over
  // when `invertY` is set, whatever device turns the view.
  void setLook(float scale, bool invertY);
  // True from a gamepad's first use until a finger touches the screen.
  bool gamepadInUse() const { return gamepadInUse_; }
  // The device the player last pressed something on: a key, a finger or a gamepad.
  InputDevice deviceInUse() const { return device_; }
  // The device's gravity reading, if it has an accelerometer (tilt steering).
  std::optional<Vec3> accelerometer() const { return accelerometer_; }

  bool getMouseButton(int b) const { return valid(b) && buttonsHeld_[b]; }
  bool getMouseButtonDown(int b) const { return valid(b) && buttonsDown_[b]; }
  bool getMouseButtonUp(int b) const { return valid(b) && buttonsUp_[b]; }
  Vec2 pointerPosition() const { return pointer_; }

  // The window lost focus (the player switched away, the phone took a call): true for the frame
  // after, so the game can pause itself.
  void noteFocusLost();
  bool focusLost() const { return focusLost_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k); }
  static bool valid(int b) { return b >= 0 && b < kMouseButtonCount; }
  float keyboardTarget(Key pos1, Key pos2, Key neg1, Key neg2) const;
  void easeAxis(Axis a, float target, float dt);
  void setHeld(size_t i, bool held);
  void publish();

  InputBackend* backend_ = nullptr;
  InputBackend* replay_ = nullptr;  // a playback's events, read in place of the backend's
  uint64_t replayFrame_ = 0;        // the playback's frame now being read
  RunRecording* recording_ = nullptr;
  bool inputPhase_ = false;       // the frame's input is being read
  bool playerLocked_ = false;     // the backend is polled while a playback plays
  bool replayFocusLost_ = false;  // the window lost focus during a playback
  InputEvents playerEvents_;      // what the player did during a playback's frame
  InputEvents events_;
  std::bitset<kKeyCount> held_, down_, up_;
  std::bitset<kKeyCount> keyboardHeld_;             // held by the keyboard (or a gamepad button)
  std::array<uint8_t, kKeyCount> onScreenHolds_{};  // on-screen controls holding each key
  std::array<bool, kMouseButtonCount> buttonsHeld_{}, buttonsDown_{}, buttonsUp_{};
  std::array<float, kAxisCount> axes_{};
  std::array<float, kAxisCount> keyboardAxes_{};
  std::array<std::optional<float>, kAxisCount> overrides_{};
  std::array<std::optional<float>, kAxisCount> touchAxes_{};
  std::optional<Vec3> accelerometer_;
  bool gamepadInUse_ = false;
  InputDevice device_ = InputDevice::Keyboard;  // last pressed
  float lookScale_ = 1;                         // the player's camera sensitivity
  bool invertLook_ = false;
  Vec2 pointer_{0, 0};
  Vec2 frameDelta_{0, 0};
  float frameScroll_ = 0;
  bool focusLostPending_ = false;  // reported since the last frame began
  bool focusLost_ = false;         // lost in time for this frame
};

}  // namespace furrow
