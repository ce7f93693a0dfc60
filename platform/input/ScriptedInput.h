#pragma once
// Input scripts: recorded or hand-written sessions, one event per line, played back by frame
// number (docs/input-script.md). Keys, axes and the pointer reach the game through ScriptedInput,
// an InputBackend like the desktop's; presses of on-screen buttons and calls of public operations
// name scene nodes, so the runner carries them out once the frame's input is in.
//
//   # drive forward for a second, then start the engine from the dashboard
//   1   key down W
//   61  key up W
//   70  axis "Mouse X" 0.5
//   90  press "Canvas/Start Button"
//   95  call "Tractor A" Tractor_01.StartStop_Tractor
//   96  classcall SpeedTractor.ShowSpeed 14.5 0 29
//   97  dt 0.04

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/GamepadMapping.h"
#include "platform/input/Input.h"

namespace furrow {

struct ScriptEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    Axis,     // axisValue set, or empty to give the axis back to the keyboard
    Pointer,  // move the pointer to (x, y)
    Move,     // move the pointer by (x, y)
    Scroll,   // x notches
    MouseDown,
    MouseUp,
    TouchDown,   // finger `button` goes down at (x, y) in window pixels
    TouchMove,   // and moves to (x, y)
    TouchUp,     // and lifts
    PadAxis,     // the scripted gamepad's axis `button` reads axisValue
    PadButton,   // its button `button` goes down (axisValue 1) or up (0)
    Tilt,        // the accelerometer reads `tilt`
    Press,       // the on-screen button on node `path` goes down
    Release,     // and up
    Call,        // operation `op` of component type `type` on node `path`
    ClassCall,   // class-wide operation `op` of component type `type`, with `args`
    FrameTime,   // the frame time is `seconds` from this frame on
    FrameTimes,  // frames from this one on last `times` (s) each, the last of them after that
    Device,      // the player used a finger (`button` 1) or a gamepad (2) this frame
  };
  uint64_t frame = 0;  // 1 is the first frame
  int line = 0;        // line in the script, for messages
  Kind kind = Kind::KeyDown;
  Key key = Key::None;
  Axis axis = Axis::Vertical;
  std::optional<float> axisValue;
  Vec2 xy{0, 0};
  Vec3 tilt{0, 0, 0};
  int button = 0;
  std::string path;
  std::string type;
  std::string op;
  std::string arg;
  std::vector<std::string> args;  // ClassCall
  float seconds = 0;              // FrameTime
  std::vector<float> times;       // FrameTimes, seconds per frame

  // Press, release and calls are carried out on the scene; the frame time by the runner's
  // loop; everything else is input.
  bool actsOnNode() const {
    return kind == Kind::Press || kind == Kind::Release || kind == Kind::Call ||
           kind == Kind::ClassCall;
  }
};

struct ScriptError {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string reason;
  std::string oneLine() const;
};

struct InputScript {
  std::string file;                 // where it came from, for messages
  std::vector<ScriptEvent> events;  // by frame; within a frame in the order written
};

// Parses script text. On any error the result holds no events and `errors` names every bad line.
InputScript parseInputScript(const std::string& text, const std::string& fileLabel,
                             std::vector<ScriptError>& errors);
// Reads and parses a script file.
InputScript readInputScript(const std::string& path, std::vector<ScriptError>& errors);

// Plays the input events of a script; node events are left to whoever runs the scene.
class ScriptedInput : public InputBackend {
 public:
  explicit ScriptedInput(InputScript script);
  void poll(uint64_t frame, InputEvents& out) override;
  // Who carries out the touch events (the pointer gestures of the on-screen UI); without one
  // they are dropped.
  void onTouch(std::function<void(const ScriptEvent&, InputEvents&)> f) { touch_ = std::move(f); }
  // Adds an event for a frame not yet played, after the events already there for that frame.
  void add(ScriptEvent e);
  // The press, release and call events of `frame`, in script order.
  std::vector<const ScriptEvent*> nodeEventsOf(uint64_t frame) const;
  // The frame time (s) to run `frame` with: the last `dt` or `frametimes` event at or before it
  // says, else `base`.
  float frameTimeOf(uint64_t frame, float base) const;
  const InputScript& script() const { return script_; }

 private:
  void apply(const ScriptEvent& e, InputEvents& out);
  InputScript script_;
  std::function<void(const ScriptEvent&, InputEvents&)> touch_;
  GamepadState pad_;
  GamepadMapping padMapping_;
  bool padConnected_ = false;  // a pad event was played: the pad reports every poll from then on
  size_t next_ = 0;            // first event not yet played
};

}  // namespace furrow
