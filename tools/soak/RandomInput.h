#pragma once
// Input as a restless player (and a broken driver) gives it: keys mashed at random, pointer
// swipes, wheel turns, now and then an axis value far beyond any hand. Seeded, so a soak run
// repeats exactly.

#include <random>

#include "platform/input/Input.h"

namespace furrow {

class RandomInput : public InputBackend {
 public:
  explicit RandomInput(uint64_t seed) : random_(seed) {}
  void poll(uint64_t frame, InputEvents& out) override;

 private:
  std::mt19937_64 random_;
  std::vector<Key> held_;
};

}  // namespace furrow
