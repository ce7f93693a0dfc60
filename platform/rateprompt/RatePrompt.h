#pragma once
// The rate-this-app prompt. The game initialises it with the launch count at every launch; the
// prompt becomes eligible once the player has launched the game a number of times (a setting)
// and has not rated yet. It never shows by itself: the menus call offer() on a calm screen, so
// it cannot interrupt the start or a level.
//
// First page: five stars and "Later". Choosing stars accepts a rating; the second page offers
// "Close", and "Open store" for four or five stars or "Send feedback" for fewer. The outcome goes
// to the listener (the game passes it to analytics). The prompt keeps its own state in the
// settings store: after a rating it never asks again; "Later" asks again after as many launches
// once more. Reach it with `engine().service<RatePrompt>()`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace furrow {

class RatePrompt : public EngineService {
 public:
  // Settings-store keys the prompt owns.
  static constexpr const char* kLaunchesKey = "ratePrompt.launchesBeforeAsk";  // the setting
  static constexpr const char* kAskAtKey = "ratePrompt.askAtLaunch";
  static constexpr const char* kRatedKey = "ratePrompt.rated";
  static constexpr const char* kStoreUrlKey = "storePageUrl";
  static constexpr int64_t kDefaultLaunches = 5;

  // How the player left the prompt, as reported.
  static constexpr const char* kLater = "Rate later";
  static constexpr const char* kRatedClose = "Rated and close";
  static constexpr const char* kRatedStore = "Rated and open Google Play";
  static constexpr const char* kRatedFeedback = "Rated and send Feedback";

  enum class Page { Hidden, Stars, AfterRating };
  enum class Button { Star, Later, Close, OpenStore, SendFeedback };

  struct Listener {
    std::function<void(int stars)> rated;
    std::function<void(const std::string& how)> left;
  };

  explicit RatePrompt(Engine& engine);

  void init(int64_t launchCount);
  void setListener(Listener listener) { listener_ = std::move(listener); }

  bool eligible();
  // The menus' call on a calm screen: shows the prompt if it is due. Returns whether it shows.
  bool offer();

  Page page() const { return page_; }
  bool visible() const { return page_ != Page::Hidden; }
  int stars() const { return stars_; }
  // The buttons of the current page, for the UI to draw (Star stands for all five).
  std::vector<Button> buttons() const;

  void chooseStars(int stars);  // 1 to 5
  void later();
  void close();
  void openStore();
  void sendFeedback();

 private:
  void leave(const char* how);
  int64_t launchesBeforeAsk();

  Engine& engine_;
  Listener listener_;
  int64_t launchCount_ = 0;
  Page page_ = Page::Hidden;
  int stars_ = 0;
};

}  // namespace furrow
