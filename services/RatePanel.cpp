/*
 * Mirrors the rate prompt service onto the panel's nodes and passes button taps back to it. The
 * prompt holds the page and star count, so each button handler changes the prompt first, then
 * calls refresh to show the result at once. Refreshing every frame also picks up changes made
 * elsewhere.
 */
#include "services/RatePanel.h"

#include "platform/analytics/Analytics.h"
#include "platform/loop/Engine.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"

namespace furrow {

namespace {

// Null nodes are skipped, as are nodes already in the wanted state, because refresh runs every
// frame.
void show(Node* n, bool on) {
  if (n && n->activeSelf() != on) n->setActive(on);
}

}  // namespace

void RatePanel::start() {
  RatePrompt& prompt = engine().service<RatePrompt>();
  // A game started straight into a level never ran the home screen's launch counter.
  if (!prompt.hasListener()) AnalyticsManager::listenTo(prompt, engine().service<Analytics>());
  if (offerOnStart) prompt.offer();
  refresh();
}

void RatePanel::frameStep() {
  refresh();
}

void RatePanel::refresh() {
  const RatePrompt& prompt = engine().service<RatePrompt>();
  show(panel, prompt.visible());
  show(starsPage, prompt.page() == RatePrompt::Page::Stars);
  show(thanksPage, prompt.page() == RatePrompt::Page::AfterRating);
  // Three stars bring up the thanks page without the store button; four or five add it.
  show(storeButton, prompt.page() == RatePrompt::Page::AfterRating && prompt.stars() >= 4);
  if (thanksText && prompt.page() == RatePrompt::Page::AfterRating) {
    const int n = prompt.stars();
    thanksText->text = "Thank you for " + std::to_string(n) + (n == 1 ? " star!" : " stars!");
  }
}

void RatePanel::Open() {
  engine().service<RatePrompt>().showNow();
  refresh();
}

void RatePanel::rate(int stars) {
  engine().service<RatePrompt>().chooseStars(stars);
  refresh();
}

void RatePanel::Later() {
  engine().service<RatePrompt>().later();
  refresh();
}

void RatePanel::Never() {
  engine().service<RatePrompt>().never();
  refresh();
}

void RatePanel::Close() {
  engine().service<RatePrompt>().close();
  refresh();
}

void RatePanel::OpenStore() {
  engine().service<RatePrompt>().openStore();
  refresh();
}

}  // namespace furrow
