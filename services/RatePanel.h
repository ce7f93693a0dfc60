#pragma once
// RatePanel: the rate prompt on screen (assets/prefabs/rate_panel.json). It shows the panel
// while the prompt is up and the page the prompt is on, and passes the player's taps to it:
// five stars, "Rate later" and "Never"; after a rating "Close", and the store for four or five
// stars. On the level-select screen (offerOnStart) it offers the prompt, which shows only when
// it is due; the home screen's "Rate us" calls Open, which shows it at once.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class RatePanel : public Component {
 public:
  static constexpr const char* kTypeName = "RatePanel";

  Node* panel = nullptr;        // the whole panel, with its backdrop
  Node* starsPage = nullptr;    // five stars, "Rate later", "Never"
  Node* thanksPage = nullptr;   // after a rating
  Node* storeButton = nullptr;  // on the thanks page, for four or five stars
  Text* thanksText = nullptr;   // names the rating given
  bool offerOnStart = false;    // offer the prompt when the screen starts

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("starsPage", starsPage);
    v("thanksPage", thanksPage);
    v("storeButton", storeButton);
    v("thanksText", thanksText, kOptional);
    v("offerOnStart", offerOnStart);
    v.op("Open", &RatePanel::Open);
    v.op("Star1", &RatePanel::Star1);
    v.op("Star2", &RatePanel::Star2);
    v.op("Star3", &RatePanel::Star3);
    v.op("Star4", &RatePanel::Star4);
    v.op("Star5", &RatePanel::Star5);
    v.op("Later", &RatePanel::Later);
    v.op("Never", &RatePanel::Never);
    v.op("Close", &RatePanel::Close);
    v.op("OpenStore", &RatePanel::OpenStore);
  }

  void start() override;
  void frameStep() override;

  void Open();
  void Star1() { rate(1); }
  void Star2() { rate(2); }
  void Star3() { rate(3); }
  void Star4() { rate(4); }
  void Star5() { rate(5); }
  void Later();
  void Never();
  void Close();
  void OpenStore();

 private:
  void rate(int stars);
  void refresh();
};

}  // namespace furrow
