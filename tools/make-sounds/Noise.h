#pragma once
// Noise for the sound recipes: the same numbers on every machine and every run, so the sound
// files only change when a recipe does.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace furrow::sounds {

// White noise in [-1, 1] from a fixed seed.
class WhiteNoise {
 public:
  explicit WhiteNoise(uint32_t seed) : state_(seed ? seed : 1) {}
  float next();

 private:
  uint32_t state_;
};

// `n` samples of noise smoothed by a one-pole low-pass (`smoothing` in [0, 1): higher is
// darker), filtered around the ring so that the last sample leads into the first as smoothly as
// any two neighbours: noise for a loop.
std::vector<float> loopingNoise(size_t n, float smoothing, uint32_t seed);

}  // namespace furrow::sounds
