#pragma once
// What every sound recipe shares: the sample count of a duration, scaling to the common peak,
// and the short ramps that make a one-off sound start and end at silence.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/make-sounds/Recipes.h"

namespace furrow::sounds {

inline constexpr double kTau = 6.283185307179586;
inline constexpr float kPeak = 0.8f;  // headroom below full scale

inline size_t samplesFor(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

// Scales to the common peak.
inline void normalise(std::vector<float>& s) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  if (peak > 0)
    for (float& x : s) x *= kPeak / peak;
}

// Ramps of the given lengths (s) at both ends.
inline void fadeEnds(std::vector<float>& s, double inSeconds, double outSeconds) {
  const size_t in = std::min(samplesFor(inSeconds), s.size());
  const size_t out = std::min(samplesFor(outSeconds), s.size());
  for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace furrow::sounds
