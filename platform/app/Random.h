#pragma once
// The game's random integer source. Seeded once per engine, so a replay with the same seed makes
// the same choices.

#include <cstdint>
#include <random>

namespace furrow {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);

 private:
  std::mt19937_64 engine_;
};

}  // namespace furrow
