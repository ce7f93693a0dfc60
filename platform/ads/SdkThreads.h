#pragma once
// The threads our ad layer delivers notifications on, as a real ad SDK does from its own
// threads. Kept so that every one is joined: finished ones on each poll, the rest on shutdown.

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace furrow {

class SdkThreads {
 public:
  SdkThreads() = default;
  ~SdkThreads() { joinAll(); }
  SdkThreads(const SdkThreads&) = delete;
  SdkThreads& operator=(const SdkThreads&) = delete;

  void run(std::function<void()> work);
  void joinFinished();
  void joinAll();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::list<Worker> workers_;
  std::list<std::function<void()>> pending_;  // the browser's: work waiting for the next poll
};

}  // namespace furrow
