#pragma once
// FrameProfile: where a run's frames spend their time, phase by phase, for `furrow --profile`
// and the benchmarks. Off unless the engine is asked to keep one; while off, the loop's only cost
// is one null test per phase. Each phase is a named slot; component steps get one slot per
// component type and step kind ("Tractor_01 fixed").

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

class FrameProfile {
 public:
  using Clock = std::chrono::steady_clock;

  // The slot named `name` (made on first use). `name` must outlive the profile: a literal or a
  // component's type name.
  int slot(const char* name, const char* kind = "");
  void add(int slot, Clock::duration d) { slots_[static_cast<size_t>(slot)].time += d; }
  void countFrame() { ++frames_; }
  uint64_t frames() const { return frames_; }

  // One line per slot, largest first: total ms, µs per frame and share of the frame time `frame`
  // (the slot that holds whole frames).
  std::string report(int frameSlot) const;

 private:
  struct Slot {
    const char* name;
    const char* kind;
    Clock::duration time{0};
  };
  std::vector<Slot> slots_;
  uint64_t frames_ = 0;
};

// Adds the time from its making to its end to a slot, when there is a profile.
class ProfileScope {
 public:
  ProfileScope(FrameProfile* profile, int slot)
      : profile_(profile),
        slot_(slot),
        start_(profile ? FrameProfile::Clock::now() : FrameProfile::Clock::time_point{}) {}
  ~ProfileScope() {
    if (profile_) profile_->add(slot_, FrameProfile::Clock::now() - start_);
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  FrameProfile* profile_;
  int slot_;
  FrameProfile::Clock::time_point start_{};
};

}  // namespace furrow
