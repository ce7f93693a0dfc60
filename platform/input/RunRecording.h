#pragma once
// RunRecording: what the player did in the current scene, kept as an input script
// (docs/input-script.md) so that playing it back from the scene's first frame gives the same run.
// It keeps what reached the game: the backend's key, mouse, axis, pointer, tilt and device
// events; the on-screen buttons pressed and released in the input phase, with the point the
// finger held them at; the script's calls; and each frame's time. Frame 1 is the scene's first.
//
// Frame times go out compactly: a run of equal times as one `dt` line, times that change every
// frame (a window's clock) as `frametimes` lines of whole milliseconds, which is why the window
// hands the engine whole milliseconds.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace furrow {

struct ScriptEvent;

class RunRecording {
 public:
  static constexpr size_t kMaxFrames = 60 * 60 * 60;  // an hour at 60 frames a second
  // Starts over for a scene whose first frame is next; `held` are the keys already down then,
  // `buttons` the mouse buttons, `pointer` the pointer's place (window pixels).
  void begin(std::string scene, const std::vector<Key>& held, const std::vector<int>& buttons,
             Vec2 pointer);
  // Stops recording (the scene is played back, not played).
  void stop();
  bool active() const { return active_; }
  // The window lost focus during the run: the pause that followed is not in the input, so the
  // run cannot be played back.
  void interrupt() { interrupted_ = true; }
  bool interrupted() const { return interrupted_; }
  const std::string& scene() const { return scene_; }
  uint64_t frames() const { return dts_.size(); }

  // A new frame of the scene begins, lasting `dt` real seconds.
  void frameStarts(float dt);
  void events(const InputEvents& events);
  void button(const std::string& path, bool down);
  void point(const std::string& path, Vec2 canvasPoint);
  void call(const ScriptEvent& e);

  // The events so far as script lines, frame times included.
  std::string text() const;

 private:
  // One script line of this frame from its words.
  void line(std::initializer_list<std::string_view> parts);
  std::string frameTimeLines() const;

  bool active_ = false;
  bool interrupted_ = false;
  std::string scene_;
  std::string lines_;                      // the events, one script line each
  std::vector<float> dts_;                 // each frame's time, s
  std::optional<float> axes_[kAxisCount];  // axis values last written
  bool axisWritten_[kAxisCount] = {};      // an axis line has been written
  std::optional<Vec2> pointer_;            // pointer place last written
  std::optional<Vec3> tilt_;               // accelerometer last written
};

// `text` in double quotes with \" and \\ escaped, as script words are read.
std::string quotedWord(const std::string& text);

}  // namespace furrow
