#include "platform/app/Random.h"

namespace furrow {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Plain modulo over 64 bits: the bias is negligible and, unlike the standard distributions,
  // the result is the same with every standard library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // In 64 bits: the offset alone may not fit an int when the range spans most of it.
  return static_cast<int>(minInclusive + static_cast<int64_t>(engine_() % span));
}

}  // namespace furrow
