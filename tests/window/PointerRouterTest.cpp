#include "platform/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace furrow;
using Calls = std::vector<std::string>;

namespace {

class PointerRouterTest : public ::testing::Test, public test::UiFixture {
 protected:
  PointerRouter router{world()};
};

// The same corner control must answer a thumb on every screen shape, not only the reference.
TEST_F(PointerRouterTest, TouchPressesAndReleasesTheButtonDrawnThereOnAnyWindowSize) {
  struct Case {
    float width, height;
  };
  for (Case c : {Case{1920, 1080}, Case{800, 600}, Case{2400, 1080}, Case{1280, 720}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    setWindow(c.width, c.height);
    recorder->calls.clear();
    Vec2 at = pixelOf(*horn, {0.8f, 0.5f});  // right half: not under the lights button
    EXPECT_LT(at.x, c.width);
    EXPECT_GT(at.x, c.width * 0.7f);  // stays in the corner as the canvas grows
    EXPECT_TRUE(router.pointerDown(7, at));
    EXPECT_TRUE(horn->pressed());
    router.pointerUp(7);
    EXPECT_FALSE(horn->pressed());
    EXPECT_EQ(recorder->calls, (Calls{"HornOn", "HornOff"}));
  }
}

TEST_F(PointerRouterTest, TheTopMostButtonTakesThePressAndMissesPressNothing) {
  setWindow(1600, 900);
  EXPECT_EQ(router.buttonAt(pixelOf(*lights)), lights);  // drawn over the horn
  EXPECT_EQ(router.buttonAt(pixelOf(*horn, {0.9f, 0.5f})), horn);
  EXPECT_EQ(router.buttonAt({10, 10}), nullptr);
  EXPECT_FALSE(router.pointerDown(PointerRouter::kMouse, {10, 10}));

  // A canvas sorted higher lies over the dashboard.
  Node& menu = engine->scene().createNode("Menu");
  menu.addComponent<Canvas>().sortOrder = 5;
  Button& cover = addButton(menu, "Cover", {1280, 720}, {0, 0}, "Lights", "");
  EXPECT_EQ(router.buttonAt(pixelOf(*horn)), &cover);
  cover.setEnabled(false);  // a switched-off button lets the press through
  EXPECT_EQ(router.buttonAt(pixelOf(*horn, {0.9f, 0.5f})), horn);
  menu.setActive(false);
  lights->node().setActive(false);  // so does a hidden one
  EXPECT_EQ(router.buttonAt(pixelOf(*lights)), horn);
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(PointerRouterTest, EachPointerReleasesWhatItPressedWhereverItEnds) {
  setWindow(1280, 720);
  router.pointerDown(1, pixelOf(*horn, {0.9f, 0.5f}));
  router.pointerDown(2, pixelOf(*horn, {0.7f, 0.5f}));  // a second thumb on the same button
  router.pointerDown(3, pixelOf(*lights));
  router.pointerUp(1);
  EXPECT_TRUE(horn->pressed());  // still held by the other thumb
  router.pointerUp(2);
  EXPECT_FALSE(horn->pressed());
  router.pointerUp(2);  // a repeated up does nothing
  router.pointerUp(99);
  EXPECT_EQ(recorder->calls, (Calls{"HornOn", "Lights", "HornOff"}));
  router.releaseAll();
  EXPECT_FALSE(lights->pressed());
}

TEST_F(PointerRouterTest, AButtonDestroyedWhileHeldIsNotTouchedAgain) {
  setWindow(1280, 720);
  router.pointerDown(4, pixelOf(*horn, {0.9f, 0.5f}));
  engine->scene().destroy(horn->node());
  engine->runFrame(0.02f);  // destruction takes effect at the end of the frame
  router.pointerUp(4);      // under ASan, following the old pointer would fail here
  router.pointerDown(4, pixelOf(*lights));
  EXPECT_TRUE(lights->pressed());
}

}  // namespace
