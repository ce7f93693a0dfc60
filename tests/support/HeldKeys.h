#pragma once
// An input backend for tests that hold keys: hold() names exactly the keys that are down from
// the next frame on, and the backend sends the presses and releases that differ from the frame
// before. `once` carries extra events (pointer motion, scroll, axis values) for the next frame
// only.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace furrow::test {

class HeldKeys : public InputBackend {
 public:
  void hold(std::vector<Key> keys) { next_ = std::move(keys); }
  InputEvents once;

  void poll(uint64_t, InputEvents& out) override {
    out = once;
    once.clear();
    for (Key k : held_)
      if (!contains(next_, k)) out.keys.push_back({k, false});
    for (Key k : next_)
      if (!contains(held_, k)) out.keys.push_back({k, true});
    held_ = next_;
  }

 private:
  static bool contains(const std::vector<Key>& v, Key k) {
    return std::find(v.begin(), v.end(), k) != v.end();
  }
  std::vector<Key> held_, next_;
};

}  // namespace furrow::test
