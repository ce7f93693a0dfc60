#include "platform/ads/BannerView.h"

#include "platform/loop/Time.h"

namespace furrow {

BannerView::BannerView(const Time& time, std::string unitId, AdSize size, AdPosition position,
                       HouseAd advert)
    : time_(time),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position),
      advert_(std::move(advert)) {}

void BannerView::load(const AdRequest&) {
  ++loads_;
  // An empty unit identifier is a configuration fault; like a real network, nothing fills it.
  if (unitId_.empty()) return;
  if (loadedAt_ < 0) loadedAt_ = time_.time() + kLoadSeconds;
}

bool BannerView::loaded() const {
  return loadedAt_ >= 0 && time_.time() >= loadedAt_;
}

}  // namespace furrow
