// The dashboard's three panels: which one is open after a run of taps, and where each one sits.

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "view/ControlPanel.h"

namespace furrow::test {
namespace {

// Drives a ControlPanel through its three tap operations and checks the size and anchored position
// of each image afterwards. The helpers number the panels from 1 to 3 and act on whatever `panel`
// points at, so a test can swap in a fresh dashboard and keep using them. An image counts as
// large, or as small at its place, when both its size and its position match the class constants.
class Panel : public ViewTest {
 protected:
  // A fresh panel with its three images, each at an authored placement of its own.
  ControlPanel& makePanel() {
    ControlPanel& p = node("Dashboard").addComponent<ControlPanel>();
    p.con_1 = &node("Panel 1").addComponent<Image>();
    p.con_2 = &node("Panel 2").addComponent<Image>();
    p.con_3 = &node("Panel 3").addComponent<Image>();
    return p;
  }
  void tap(int which) {
    if (which == 1) panel->OnControl_1();
    if (which == 2) panel->OnControl_2();
    if (which == 3) panel->OnControl_3();
  }
  Image& image(int which) {
    return *(which == 1 ? panel->con_1 : which == 2 ? panel->con_2 : panel->con_3);
  }
  bool isLarge(int which) {
    return image(which).size == ControlPanel::kLargeSize &&
           image(which).anchoredPosition == ControlPanel::kLargePosition;
  }
  bool isSmallAtItsPlace(int which) {
    const Vec2 places[] = {ControlPanel::kSmallPosition1, ControlPanel::kSmallPosition2,
                           ControlPanel::kSmallPosition3};
    return image(which).size == ControlPanel::kSmallSize &&
           image(which).anchoredPosition == places[which - 1];
  }
  ControlPanel* panel = &makePanel();
};

struct TapCase {
  const char* name;
  std::vector<int> taps;
  int large;  // the image open afterwards; 0: none
};

TEST_F(Panel, TapsOpenOnePanelAndReturnTheOthersToTheRow) {
  const TapCase cases[] = {
      {"one tap opens it", {1}, 1},
      {"tapping the open one closes it", {2, 2}, 0},
      {"tapping 2 while 1 is open swaps them", {1, 2}, 2},
      {"3 after 1", {1, 3}, 3},
      {"closed, then another", {3, 3, 1}, 1},
      {"open again after closing", {1, 1, 1}, 1},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The open panel is remembered between taps, so each case needs a dashboard of its own; tap()
    // and image() follow the reassigned pointer.
    panel = &makePanel();
    for (int t : c.taps) tap(t);
    // Untapped images are checked too: after the single tap {1}, images 2 and 3 must already sit
    // at their row places.
    for (int i = 1; i <= 3; ++i) {
      if (i == c.large)
        EXPECT_TRUE(isLarge(i)) << "image " << i;
      else
        EXPECT_TRUE(isSmallAtItsPlace(i)) << "image " << i;
    }
  }
}

TEST_F(Panel, ClosingTouchesOnlyTheOpenImage) {
  tap(1);
  // A close that laid out the whole row again would overwrite this size and fail the last check.
  image(2).size = {5, 5};  // moved by something else meanwhile
  tap(1);
  EXPECT_TRUE(isSmallAtItsPlace(1));
  EXPECT_EQ(image(2).size, Vec2(5, 5));
}

TEST_F(Panel, ButtonsReachTheOperationsByName) {
  std::string error;
  const ComponentType* type = registry.find("ControlPanel");
  ASSERT_NE(type, nullptr);
  BoundOp op = registry.findOp(*panel, "OnControl_3", error);
  ASSERT_TRUE(op) << error;
  ASSERT_TRUE(op("", error)) << error;
  EXPECT_TRUE(isLarge(3));
}

}  // namespace
}  // namespace furrow::test
