// SdkThreads in the browser: a page without cross-origin isolation has no threads, so each
// notification runs at the next poll (joinFinished) instead of on a thread of its own. It still
// arrives later than the call that caused it, as from a real SDK.

#include "platform/ads/SdkThreads.h"

namespace furrow {

void SdkThreads::run(std::function<void()> work) {
  pending_.push_back(std::move(work));
}

void SdkThreads::joinFinished() {
  // Work run here may queue more; that waits for the next poll.
  std::list<std::function<void()>> due = std::move(pending_);
  pending_.clear();
  for (auto& work : due) work();
}

void SdkThreads::joinAll() {
  while (!pending_.empty()) joinFinished();
}

}  // namespace furrow
