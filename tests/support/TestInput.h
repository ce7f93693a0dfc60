#pragma once
// Input a test writes ahead, played through ScriptedInput: the backend the runner plays input
// scripts with, so a test's keys take the same path as a recorded session's. Events go to an
// explicit frame (1 is the first) or to the next frame to run; hold() names exactly the keys
// that are down from the next frame on and sends the presses and releases that differ.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/ScriptedInput.h"

namespace furrow::test {

class TestInput : public InputBackend {
 public:
  using Kind = ScriptEvent::Kind;

  void key(uint64_t frame, Key k, bool down) {
    add({.frame = frame, .kind = down ? Kind::KeyDown : Kind::KeyUp, .key = k});
  }
  void axis(uint64_t frame, Axis a, std::optional<float> value) {
    add({.frame = frame, .kind = Kind::Axis, .axis = a, .axisValue = value});
  }
  void mouseButton(uint64_t frame, int button, bool down) {
    add({.frame = frame, .kind = down ? Kind::MouseDown : Kind::MouseUp, .button = button});
  }
  void pointer(uint64_t frame, Vec2 at) { add({.frame = frame, .kind = Kind::Pointer, .xy = at}); }
  void move(uint64_t frame, Vec2 by) { add({.frame = frame, .kind = Kind::Move, .xy = by}); }
  void scroll(uint64_t frame, float notches) {
    add({.frame = frame, .kind = Kind::Scroll, .xy = {notches, 0}});
  }

  // The same, for the next frame to run.
  uint64_t nextFrame() const { return polled_ + 1; }
  void key(Key k, bool down) { key(nextFrame(), k, down); }
  void axis(Axis a, std::optional<float> value) { axis(nextFrame(), a, value); }
  void mouseButton(int button, bool down) { mouseButton(nextFrame(), button, down); }
  void move(Vec2 by) { move(nextFrame(), by); }
  void scroll(float notches) { scroll(nextFrame(), notches); }
  // Down in the next frame, up in the one after.
  void press(Key k) {
    key(nextFrame(), k, true);
    key(nextFrame() + 1, k, false);
  }
  void hold(std::vector<Key> keys) {
    for (Key k : held_)
      if (!contains(keys, k)) key(k, false);
    for (Key k : keys)
      if (!contains(held_, k)) key(k, true);
    held_ = std::move(keys);
  }

  void poll(uint64_t frame, InputEvents& out) override {
    polled_ = frame;
    script_.poll(frame, out);
  }

 private:
  void add(ScriptEvent e) { script_.add(std::move(e)); }
  static bool contains(const std::vector<Key>& v, Key k) {
    return std::find(v.begin(), v.end(), k) != v.end();
  }
  ScriptedInput script_{InputScript{"test input", {}}};
  uint64_t polled_ = 0;    // the last frame the engine read input for
  std::vector<Key> held_;  // as hold() last named them
};

}  // namespace furrow::test
