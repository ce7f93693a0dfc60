#pragma once
// A banner placement. It loads a short while (game time) after load() and then shows its house
// advert at its position without a separate show call. hide() and show() act before or after
// loading; hiding keeps it loaded. The UI draws it when visible(); nothing renders it here.

#include <string>

#include "platform/ads/AdTypes.h"

namespace furrow {

class Time;

class BannerView {
 public:
  static constexpr double kLoadSeconds = 0.5;

  BannerView(const Time& time, std::string unitId, AdSize size, AdPosition position,
             HouseAd advert);

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  const HouseAd& advert() const { return advert_; }

  void load(const AdRequest& request);
  void hide() { hidden_ = true; }
  void show() { hidden_ = false; }
  bool loaded() const;
  bool hidden() const { return hidden_; }
  bool visible() const { return loaded() && !hidden_; }
  int loadCount() const { return loads_; }

 private:
  const Time& time_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  HouseAd advert_;
  double loadedAt_ = -1;  // game time when the load completes; -1 before any load
  int loads_ = 0;
  bool hidden_ = false;
};

}  // namespace furrow
