#pragma once
// The rate-this-app prompt. The game initialises it with the launch count at every launch. It
// never shows at launch or by itself: it is offered on a calm screen (level select) and shows
// there once the player has finished a few levels, at most once a launch and then not again for
// a few launches, never again once the player rated or chose "Never". The home screen's "Rate
// us" shows it at once (showNow).
//
// First page: five stars, "Rate later" and "Never". Choosing stars accepts a rating; the second
// page offers "Close", and the store for four or five stars (the store page opens only then).
// The outcome goes to the listener (the game passes it to analytics). The prompt keeps its
// state in the settings store. Reach it with `engine().service<RatePrompt>()`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"

namespace furrow {

class RatePrompt : public EngineService {
 public:
  // Settings-store keys the prompt owns.
  static constexpr const char* kLaunchesKey = "ratePrompt.launchesBetweenAsks";  // the setting
  static constexpr const char* kAskAtKey = "ratePrompt.askAtLaunch";
  static constexpr const char* kRatedKey = "ratePrompt.rated";
  static constexpr const char* kNeverKey = "ratePrompt.never";
  static constexpr const char* kFinishedKey = "ratePrompt.levelsFinished";
  static constexpr const char* kStoreUrlKey = "storePageUrl";
  static constexpr int64_t kDefaultLaunches = 3;  // launches between two offers
  static constexpr int64_t kLevelsBeforeAsk = 2;  // finished levels before the first offer

  // How the player left the prompt, as reported.
  static constexpr const char* kLater = "Rate later";
  static constexpr const char* kNever = "Never";
  static constexpr const char* kRatedClose = "Rated and close";
  static constexpr const char* kRatedStore = "Rated and open Google Play";
  static constexpr const char* kRatedFeedback = "Rated and send Feedback";

  enum class Page { Hidden, Stars, AfterRating };
  enum class Button { Star, Later, Never, Close, OpenStore };

  struct Listener {
    std::function<void(int stars)> rated;
    std::function<void(const std::string& how)> left;
  };

  explicit RatePrompt(Engine& engine);

  void init(int64_t launchCount);
  void setListener(Listener listener) { listener_ = std::move(listener); }
  bool hasListener() const { return static_cast<bool>(listener_.left); }

  // A level was finished (counts toward the first offer).
  void noteLevelFinished();
  bool eligible();
  // The calm screen's call: shows the prompt if it is due. Returns whether it shows.
  bool offer();
  // "Rate us": shows the first page now, whatever the rules say.
  void showNow();

  Page page() const { return page_; }
  bool visible() const { return page_ != Page::Hidden; }
  int stars() const { return stars_; }
  // The buttons of the current page, for the UI to draw (Star stands for all five).
  std::vector<Button> buttons() const;

  void chooseStars(int stars);  // 1 to 5
  void later();
  void never();
  void close();
  void openStore();
  // Kept for a feedback form; the game has none, so nothing offers it yet.
  void sendFeedback();

 private:
  void show();
  void leave(const char* how);
  int64_t launchesBetweenAsks();

  Engine& engine_;
  Listener listener_;
  int64_t launchCount_ = 0;
  bool shownThisLaunch_ = false;
  Page page_ = Page::Hidden;
  int stars_ = 0;
};

}  // namespace furrow
