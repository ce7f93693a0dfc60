#pragma once
// A full-screen advert. load() starts loading (it completes a short while later in game time);
// isLoaded() says when show() will cover the screen; the UI calls close() when the player taps
// its close button. Like a real ad SDK, the closed notification then arrives on a thread of the
// ad layer, not the main thread: the handler must only pass the news on (MainThreadMailbox) and
// touch nothing else. Destroying the interstitial releases it: it cannot be shown and its closed
// notification no longer fires.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace furrow {

class SdkThreads;
class Time;

class Interstitial {
 public:
  static constexpr double kLoadSeconds = 1.0;
  using ClosedHandler = std::function<void()>;

  Interstitial(const Time& time, SdkThreads& threads, std::string unitId, HouseAd advert);
  ~Interstitial();
  Interstitial(const Interstitial&) = delete;
  Interstitial& operator=(const Interstitial&) = delete;

  const std::string& unitId() const { return unitId_; }
  const HouseAd& advert() const { return advert_; }

  // Runs on an ad-layer thread, once per close.
  void onClosed(ClosedHandler handler);
  void load(const AdRequest& request);
  bool isLoaded() const;
  // Covers the screen if loaded; otherwise does nothing. Returns whether it is showing.
  bool show();
  bool isShowing() const { return showing_; }
  void close();
  int timesShown() const { return shown_; }

  // The live interstitials of the ad layer (for the state dump): this one is in `list` until it
  // goes. The list may go first.
  using List = std::vector<const Interstitial*>;
  void countIn(const std::shared_ptr<List>& list);

 private:
  // What the notifying thread may touch; it outlives the interstitial if it must.
  struct Shared {
    std::mutex mutex;
    ClosedHandler closed;
    bool released = false;
  };

  const Time& time_;
  SdkThreads& threads_;
  std::string unitId_;
  HouseAd advert_;
  std::shared_ptr<Shared> shared_;
  std::weak_ptr<List> list_;
  double loadedAt_ = -1;
  bool used_ = false;  // an interstitial is shown once; a fresh one is needed after
  bool showing_ = false;
  int shown_ = 0;
};

}  // namespace furrow
