/*
 * Runs a small state machine over page_, with counters and flags kept in Storage so they outlast
 * the launch. offer() goes through eligible() to show(); an answer then leads to the second page
 * or straight out, and the exits go through leave(), which tells the listener. Answers that don't
 * fit the current page do nothing. init() must come before offer() and later(), which count from
 * launchCount_.
 */
#include "platform/rateprompt/RatePrompt.h"

#include <algorithm>

#include "platform/storage/Storage.h"

namespace furrow {

RatePrompt::RatePrompt(Engine& engine) : engine_(engine) {}

int64_t RatePrompt::launchesBetweenAsks() {
  // At least 1, so a stored zero or negative still moves the next offer past this launch. With 3,
  // an offer at launch 5 stores 8, so launches 6 and 7 stay quiet.
  return std::max<int64_t>(1, engine_.service<Storage>().getInt(kLaunchesKey, kDefaultLaunches));
}

void RatePrompt::init(int64_t launchCount) {
  launchCount_ = launchCount;
}

void RatePrompt::noteLevelFinished() {
  Storage& storage = engine_.service<Storage>();
  (void)storage.setInt(kFinishedKey, storage.getInt(kFinishedKey, 0) + 1);
}

bool RatePrompt::eligible() {
  Storage& storage = engine_.service<Storage>();
  if (shownThisLaunch_ || storage.getInt(kRatedKey, 0) != 0 || storage.getInt(kNeverKey, 0) != 0)
    return false;
  if (storage.getInt(kFinishedKey, 0) < kLevelsBeforeAsk) return false;
  return launchCount_ >= storage.getInt(kAskAtKey, 0);
}

bool RatePrompt::offer() {
  if (visible()) return true;
  if (!eligible()) return false;
  // Whatever the answer, the next offer waits a few launches.
  (void)engine_.service<Storage>().setInt(kAskAtKey, launchCount_ + launchesBetweenAsks());
  show();
  return true;
}

void RatePrompt::showNow() {
  // Showing again would discard the stars already chosen and return to the first page.
  if (!visible()) show();
}

void RatePrompt::show() {
  // Set for showNow() too, so offer() won't open the prompt again this launch.
  shownThisLaunch_ = true;
  page_ = Page::Stars;
  stars_ = 0;
}

std::vector<RatePrompt::Button> RatePrompt::buttons() const {
  switch (page_) {
    case Page::Stars:
      return {Button::Star, Button::Later, Button::Never};
    case Page::AfterRating:
      if (stars_ >= 4) return {Button::OpenStore, Button::Close};
      return {Button::Close};
    case Page::Hidden:
      break;
  }
  return {};
}

void RatePrompt::chooseStars(int stars) {
  if (page_ != Page::Stars || stars < 1 || stars > 5) return;
  stars_ = stars;
  page_ = Page::AfterRating;
  // Saved before reporting: a rated player is never asked again, even after a crash here.
  (void)engine_.service<Storage>().setInt(kRatedKey, 1);
  if (listener_.rated) listener_.rated(stars);
}

void RatePrompt::later() {
  // After showNow() nothing has postponed the next offer yet, so this does.
  if (page_ != Page::Stars) return;
  (void)engine_.service<Storage>().setInt(kAskAtKey, launchCount_ + launchesBetweenAsks());
  leave(kLater);
}

void RatePrompt::never() {
  if (page_ != Page::Stars) return;
  (void)engine_.service<Storage>().setInt(kNeverKey, 1);
  leave(kNever);
}

void RatePrompt::close() {
  if (page_ == Page::AfterRating) leave(kRatedClose);
}

void RatePrompt::openStore() {
  if (page_ != Page::AfterRating || stars_ < 4) return;
  const std::string fallback =
      "https://play.google.com/store/apps/details?id=" + engine_.app().identifier();
  engine_.app().openURL(engine_.service<Storage>().getString(kStoreUrlKey, fallback));
  leave(kRatedStore);
}

void RatePrompt::sendFeedback() {
  if (page_ != Page::AfterRating || stars_ >= 4) return;
  leave(kRatedFeedback);
}

void RatePrompt::leave(const char* how) {
  // Hidden before the callback, so a listener that calls showNow() gets a fresh first page.
  page_ = Page::Hidden;
  if (listener_.left) listener_.left(how);
}

}  // namespace furrow
