#pragma once
// Timed sequences: C++20 coroutines that wait in game time or for one frame and resume at a fixed
// point of the frame loop. A component starts one with startSequence(owner, routine()); it runs
// at once, inside the caller, up to its first wait. The scheduler owns the coroutine frames on
// behalf of their component and destroys them when the component goes, its node is deactivated,
// or the scene ends. No threads.
//
//   Sequence startTractorDV() {
//     co_await waitSeconds(0.8f);   // scaled game time: a paused game (time scale 0) waits
//     co_await nextFrame();
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace furrow {

class Component;
class SequenceScheduler;

class Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// co_await waitSeconds(s): resumes in the first frame whose game time has advanced by s.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(float seconds) {
  return {seconds};
}

// co_await nextFrame(): resumes in the next frame's sequence phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
  return {};
}

class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Takes the routine over for `owner` and runs it up to its first wait.
  void start(Component& owner, Sequence routine);
  // Destroys every sequence of `owner`, waiting or not.
  void stopAll(const Component& owner);
  void stopEverything();
  size_t countOf(const Component& owner) const;
  size_t size() const { return entries_.size(); }

  // The loop's sequence phase: resumes every sequence whose wait is over.
  void resumeDue(double gameTime, uint64_t frame);
  // Current clock, for waits started outside the sequence phase.
  void setClock(double gameTime, uint64_t frame) {
    now_ = gameTime;
    frame_ = frame;
  }

 private:
  friend struct WaitSeconds;
  friend struct NextFrame;
  struct Entry {
    Sequence::Handle handle;
    const Component* owner;
    double resumeAt;       // game time, for waitSeconds
    uint64_t resumeFrame;  // frame number, for nextFrame
    bool waiting;
    bool running = false;  // its code is on the stack: resumed, or started, and not suspended
    bool stopped = false;  // stopped while running: destroyed once it suspends
  };
  Entry* entryOf(Sequence::Handle h);
  void resume(size_t index);
  void compact();

  std::vector<Entry> entries_;
  double now_ = 0;
  uint64_t frame_ = 0;
  bool dirty_ = false;
  bool resuming_ = false;
};

}  // namespace furrow
