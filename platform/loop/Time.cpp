#include "platform/loop/Time.h"

#include <algorithm>

namespace furrow {

void Time::beginFrame(float realDt) {
  ++frameCount_;
  unscaledDeltaTime_ = std::clamp(realDt, 0.0f, kMaxFrameTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

int Time::takeFixedSteps() {
  // A small tolerance keeps 0.02 s frames from skipping a step to rounding; relative to the step,
  // so that it never amounts to a step of its own.
  const double tolerance = 1e-5 * fixedDeltaTime_;
  int steps = 0;
  while (accumulator_ + tolerance >= fixedDeltaTime_ && steps < kMaxStepsPerFrame) {
    accumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) accumulator_ = 0;
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace furrow
