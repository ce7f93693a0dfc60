/*
 * Runs each piece of work on a thread of its own and keeps it until joined; workers_ has no lock,
 * so calls must not overlap.
 */
#include "platform/ads/SdkThreads.h"

namespace furrow {

void SdkThreads::run(std::function<void()> work) {
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([work = std::move(work), finished] {
    work();
    // Set last, so joinFinished() never waits on work still running.
    finished->store(true);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

void SdkThreads::joinFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdkThreads::joinAll() {
  for (auto& worker : workers_) worker.thread.join();
  workers_.clear();
}

}  // namespace furrow
