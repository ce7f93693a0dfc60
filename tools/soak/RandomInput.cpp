#include "tools/soak/RandomInput.h"

#include <algorithm>

namespace furrow {

void RandomInput::poll(uint64_t, InputEvents& out) {
  std::uniform_real_distribution<float> unit(0, 1);
  std::uniform_int_distribution<int> anyKey(1, kKeyCount - 1);
  // Keys go down in bursts and are held for a while, as thumbs on a phone do.
  if (unit(random_) < 0.15f) {
    const Key key = static_cast<Key>(anyKey(random_));
    out.keys.push_back({key, true});
    held_.push_back(key);
  }
  if (!held_.empty() && unit(random_) < 0.12f) {
    const size_t i = std::uniform_int_distribution<size_t>(0, held_.size() - 1)(random_);
    out.keys.push_back({held_[i], false});
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (unit(random_) < 0.05f)
    out.mouseButtons.push_back({static_cast<int>(random_() % 3), unit(random_) < 0.5f});
  if (unit(random_) < 0.3f)
    out.pointerDelta = Vec2(unit(random_) * 80 - 40, unit(random_) * 80 - 40);
  if (unit(random_) < 0.02f) out.scroll = unit(random_) * 6 - 3;
  if (unit(random_) < 0.002f) {
    // A hostile value: the input layer has to keep it within range.
    const Axis axis = static_cast<Axis>(random_() % kAxisCount);
    out.axes.push_back({axis, (unit(random_) < 0.5f ? -1 : 1) * 3e38f});
  }
  if (unit(random_) < 0.004f)
    out.axes.push_back({static_cast<Axis>(random_() % kAxisCount), std::nullopt});
}

}  // namespace furrow
