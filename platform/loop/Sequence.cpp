#include "platform/loop/Sequence.h"

#include <algorithm>
#include <cassert>

namespace furrow {

// Game time sums frame times in double; a wait of 0.8 s after forty frames of 0.02 s must not
// slip a frame because of rounding.
static constexpr double kTimeEpsilon = 1e-6;

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  SequenceScheduler* s = h.promise().scheduler;
  if (auto* e = s->entryOf(h)) {
    e->resumeAt = s->now_ + seconds;
    e->resumeFrame = 0;
    e->waiting = true;
  }
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  SequenceScheduler* s = h.promise().scheduler;
  if (auto* e = s->entryOf(h)) {
    e->resumeAt = -1;
    e->resumeFrame = s->frame_ + 1;
    e->waiting = true;
  }
}

SequenceScheduler::~SequenceScheduler() {
  stopEverything();
}

SequenceScheduler::Entry* SequenceScheduler::entryOf(Sequence::Handle h) {
  for (auto& e : entries_)
    if (e.handle == h) return &e;
  return nullptr;
}

void SequenceScheduler::start(Component& owner, Sequence routine) {
  Sequence::Handle h = routine.release();
  if (!h) return;
  h.promise().scheduler = this;
  entries_.push_back({h, &owner, 0, 0, false});
  resume(entries_.size() - 1);
}

void SequenceScheduler::resume(size_t index) {
  Sequence::Handle h = entries_[index].handle;
  entries_[index].waiting = false;
  entries_[index].running = true;
  h.resume();  // may start or stop sequences: entries_ can move, look the entry up again
  Entry* e = entryOf(h);
  if (!e) return;  // the whole scheduler was emptied from inside
  e->running = false;
  if (h.done() || e->stopped) {
    h.destroy();
    e->handle = {};
    dirty_ = true;
  }
}

void SequenceScheduler::stopAll(const Component& owner) {
  for (auto& e : entries_) {
    if (e.owner != &owner || !e.handle) continue;
    if (e.running) {
      // A sequence may stop its own owner from inside, directly or from a sequence it started
      // (then both are running, one inside the other's start call); each is destroyed once it
      // suspends, never while its code is on the stack.
      e.stopped = true;
      e.waiting = false;
      continue;
    }
    e.handle.destroy();
    e.handle = {};
    dirty_ = true;
  }
  if (!resuming_) compact();
}

void SequenceScheduler::stopEverything() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
  entries_.clear();
}

size_t SequenceScheduler::countOf(const Component& owner) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == &owner && e.handle && !e.stopped;
  }));
}

void SequenceScheduler::resumeDue(double gameTime, uint64_t frame) {
  setClock(gameTime, frame);
  // Sequences started while resuming are appended and wait for the next frame.
  size_t count = entries_.size();
  resuming_ = true;
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.handle || !e.waiting) continue;
    bool due = e.resumeAt >= 0 ? gameTime + kTimeEpsilon >= e.resumeAt : frame >= e.resumeFrame;
    if (due) resume(i);
  }
  resuming_ = false;
  compact();
}

void SequenceScheduler::compact() {
  if (!dirty_) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  dirty_ = false;
}

}  // namespace furrow
