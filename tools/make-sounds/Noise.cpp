#include "tools/make-sounds/Noise.h"

#include <algorithm>
#include <cmath>

namespace furrow::sounds {

// xorshift32: tiny, and its output is fixed by its definition.
float WhiteNoise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

std::vector<float> loopingNoise(size_t n, float smoothing, uint32_t seed) {
  WhiteNoise white(seed);
  std::vector<float> raw(n);
  for (float& x : raw) x = white.next();
  // The first lap only warms the filter up; the second starts from where a loop would arrive.
  std::vector<float> out(n);
  float y = 0;
  for (int lap = 0; lap < 2; ++lap)
    for (size_t i = 0; i < n; ++i) out[i] = y = smoothing * y + (1 - smoothing) * raw[i];
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::abs(x));
  if (peak > 0)
    for (float& x : out) x /= peak;
  return out;
}

}  // namespace furrow::sounds
