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
  // A small tolerance keeps 0.02 s frames from skipping a step to rounding.
  constexpr double kTolerance = 1e-7;
  int steps = 0;
  while (accumulator_ + kTolerance >= fixedDeltaTime_) {
    accumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace furrow
