#include "platform/ads/MainThreadMailbox.h"

namespace furrow {

void MainThreadMailbox::post(std::weak_ptr<const void> owner, std::function<void()> message) {
  std::lock_guard lock(mutex_);
  entries_.push_back({std::move(owner), std::move(message)});
}

size_t MainThreadMailbox::drain() {
  std::vector<Entry> arrived;
  {
    std::lock_guard lock(mutex_);
    arrived.swap(entries_);
  }
  // Run outside the lock: a message may post again (it then runs next frame).
  size_t ran = 0;
  for (auto& entry : arrived) {
    if (entry.owner.expired()) continue;
    entry.message();
    ++ran;
  }
  return ran;
}

size_t MainThreadMailbox::pending() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace furrow
