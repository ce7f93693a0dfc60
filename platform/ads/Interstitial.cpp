#include "platform/ads/Interstitial.h"

#include "platform/ads/SdkThreads.h"
#include "platform/loop/Time.h"

namespace furrow {

Interstitial::Interstitial(const Time& time, SdkThreads& threads, std::string unitId,
                           HouseAd advert)
    : time_(time),
      threads_(threads),
      unitId_(std::move(unitId)),
      advert_(std::move(advert)),
      shared_(std::make_shared<Shared>()) {}

Interstitial::~Interstitial() {
  if (auto list = list_.lock()) std::erase(*list, this);
  std::lock_guard lock(shared_->mutex);
  shared_->released = true;
  shared_->closed = nullptr;
}

void Interstitial::countIn(const std::shared_ptr<List>& list) {
  list_ = list;
  list->push_back(this);
}

void Interstitial::onClosed(ClosedHandler handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->closed = std::move(handler);
}

void Interstitial::load(const AdRequest&) {
  if (unitId_.empty() || loadedAt_ >= 0) return;
  loadedAt_ = time_.time() + kLoadSeconds;
}

bool Interstitial::isLoaded() const {
  return !used_ && loadedAt_ >= 0 && time_.time() >= loadedAt_;
}

bool Interstitial::show() {
  if (!isLoaded()) return showing_;
  used_ = true;
  showing_ = true;
  ++shown_;
  return true;
}

void Interstitial::close() {
  if (!showing_) return;
  showing_ = false;
  threads_.run([shared = shared_] {
    // The handler runs under the lock so that releasing the interstitial waits for it: once
    // the destructor returns, no handler of this advert is running or will run.
    std::lock_guard lock(shared->mutex);
    if (!shared->released && shared->closed) shared->closed();
  });
}

}  // namespace furrow
