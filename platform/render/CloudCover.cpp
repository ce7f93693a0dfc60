#include "platform/render/CloudCover.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// A value in [0, 1) for lattice point (x, y) of a lattice `period` points round.
float latticeValue(int x, int y, int period, uint32_t octave) {
  uint32_t h = static_cast<uint32_t>((x % period + period) % period) * 73856093u ^
               static_cast<uint32_t>((y % period + period) % period) * 19349663u ^
               octave * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// Smoothly blended lattice values at (x, y), in lattice units.
float valueNoise(float x, float y, int period, uint32_t octave) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = latticeValue(ix, iy, period, octave),
              b = latticeValue(ix + 1, iy, period, octave);
  const float c = latticeValue(ix, iy + 1, period, octave),
              d = latticeValue(ix + 1, iy + 1, period, octave);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

std::vector<uint8_t> bakeCloudCover(int size, int cells) {
  std::vector<uint8_t> texels(static_cast<size_t>(std::max(size, 0)) *
                              static_cast<size_t>(std::max(size, 0)));
  if (size <= 0 || cells <= 0) return texels;
  // The same mix as the sky's per-pixel clouds: half the base octave, three tenths of twice its
  // frequency, a fifth of four times.
  constexpr float kWeights[3] = {0.5f, 0.3f, 0.2f};
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(size) *
                      static_cast<float>(cells);
      const float y =
          (static_cast<float>(row) + 0.5f) / static_cast<float>(size) * static_cast<float>(cells);
      float v = 0;
      for (uint32_t octave = 0; octave < 3; ++octave) {
        const int scale = 1 << octave;
        v += kWeights[octave] * valueNoise(x * static_cast<float>(scale),
                                           y * static_cast<float>(scale), cells * scale, octave);
      }
      texels[static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)] =
          static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  return texels;
}

}  // namespace furrow
