#pragma once
// Playback: a recorded run (RunRecording's script) played in place of the player, from the first
// frame of the next load of its scene. After its last recorded frame the game holds still on
// what the run reached; while paused it holds too. Held frames run nothing but the player's
// input (for the playback's own buttons) and the drawing, so a pause cannot change what is
// played. Escape asks to leave, P or Space pauses and goes on.

#include <functional>
#include <string>

#include "platform/input/ScriptedInput.h"

namespace furrow {

// How the game stood as the recorded scene began, beside its input.
struct PlaybackStart {
  std::string scene;        // the scene it was recorded in
  uint64_t frames = 0;      // frames recorded
  double physicsCarry = 0;  // frame time not yet spent on fixed steps as it began, s
  float timeScale = 1;      // the game's time scale as it began
};

class Playback {
 public:
  Playback(PlaybackStart start, InputScript script)
      : start_(std::move(start)), input_(std::move(script)) {}

  const PlaybackStart& start() const { return start_; }
  ScriptedInput& input() { return input_; }
  bool started() const { return started_; }
  void markStarted() { started_ = true; }

  bool paused() const { return paused_; }
  void setPaused(bool on) { paused_ = on; }
  // True once every recorded frame has played (or the run could not go on).
  bool over(uint64_t sceneFrame) const { return stopped_ || sceneFrame >= start_.frames; }
  // The run cannot go on (its script no longer fits the scene); `why` says so on screen.
  void stop(std::string why) {
    stopped_ = true;
    problem_ = std::move(why);
  }
  const std::string& problem() const { return problem_; }

  // What leaving does (the level-select screen loads); Escape and the exit button call it.
  void onLeave(std::function<void()> leave) { leave_ = std::move(leave); }
  void leave() {
    if (leave_) leave_();
  }

 private:
  PlaybackStart start_;
  ScriptedInput input_;
  std::function<void()> leave_;
  bool started_ = false;  // its scene has loaded and frames play
  bool paused_ = false;
  bool stopped_ = false;
  std::string problem_;
};

}  // namespace furrow
