/*
 * Hands out an index for each name and kind pair, under which callers add up time, and turns the
 * totals into a text table.
 */
#include "platform/loop/FrameProfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace furrow {

int FrameProfile::slot(const char* name, const char* kind) {
  // Names are literals or type names, so the same pointer is the common case.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name && slots_[i].kind == kind) return static_cast<int>(i);
  // Equal text can sit at different addresses, so compare contents before adding a slot; otherwise
  // one phase could split into two rows.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (std::strcmp(slots_[i].name, name) == 0 && std::strcmp(slots_[i].kind, kind) == 0)
      return static_cast<int>(i);
  slots_.push_back({name, kind});
  return static_cast<int>(slots_.size() - 1);
}

std::string FrameProfile::report(int frameSlot) const {
  using Ms = std::chrono::duration<double, std::milli>;
  const double frames = static_cast<double>(std::max<uint64_t>(frames_, 1));
  const double whole = Ms(slots_[static_cast<size_t>(frameSlot)].time).count();
  std::vector<const Slot*> order;
  // Sort pointers, not the slots themselves: callers keep slot indexes, which must not change.
  for (const Slot& s : slots_) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(),
                   [](const Slot* a, const Slot* b) { return a->time > b->time; });
  std::string out = "phase                                   total ms   us/frame  share\n";
  char line[160];
  for (const Slot* s : order) {
    const double ms = Ms(s->time).count();
    std::string name = s->name;
    if (*s->kind) name += std::string(" ") + s->kind;
    // With 50 ms over 100 frames and 200 ms in the frame slot, this prints 500.00 us/frame and
    // 25.0%.
    std::snprintf(line, sizeof line, "%-38s %10.2f %10.2f %5.1f%%\n", name.c_str(), ms,
                  ms * 1000 / frames, whole > 0 ? 100 * ms / whole : 0.0);
    out += line;
  }
  return out;
}

}  // namespace furrow
