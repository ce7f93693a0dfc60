#pragma once
// Hands work from another thread to the main thread. Any thread may post; the main thread drains
// once per frame and runs what arrived, in order. A message posted for an owner that has gone by
// the time it is drained is dropped, so the sender never needs to know whether its receiver is
// still alive.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace furrow {

class MainThreadMailbox {
 public:
  void post(std::weak_ptr<const void> owner, std::function<void()> message);
  // Main thread only. Returns how many messages ran.
  size_t drain();
  size_t pending() const;

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    std::function<void()> message;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace furrow
