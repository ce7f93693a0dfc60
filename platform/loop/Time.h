#pragma once
// Game time. Frame time is the real elapsed time (capped) times the time scale; a time scale of 0
// stops frame time, physics steps and the waits of timed sequences. Inside a physics step,
// deltaTime() is the fixed step. The time scale survives scene loads.

#include <cstdint>

namespace furrow {

class Time {
 public:
  static constexpr float kDefaultFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;  // longer real frames are cut to this
  // Scene files may set the physics step within these bounds (s): 1 kHz to 10 Hz.
  static constexpr float kMinFixedStep = 0.001f;
  static constexpr float kMaxFixedStep = 0.1f;
  // A frame runs at most this many physics steps; time owed beyond them is dropped, so a slow
  // machine slows the game down instead of falling ever further behind.
  static constexpr int kMaxStepsPerFrame = 64;

  // Seconds of game time this frame, or the fixed step inside a physics step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float frameDeltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Scene files are held to [kMinFixedStep, kMaxFixedStep]; code (tests) may go beyond.
  void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : kDefaultFixedStep; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  double time() const { return time_; }  // game time since the engine began
  double unscaledTime() const { return unscaledTime_; }
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // The loop's time phase: takes the real frame time and advances the clocks.
  void beginFrame(float realDt);
  // The number of fixed steps this frame owes, taken from the accumulator.
  int takeFixedSteps();
  void setInFixedStep(bool on) { inFixedStep_ = on; }
  // Frame time not yet spent on fixed steps, s: a recorded run starts its playback with the same.
  double physicsCarry() const { return accumulator_; }
  void setPhysicsCarry(double s) { accumulator_ = s >= 0 ? s : 0; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = kDefaultFixedStep;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  double accumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace furrow
