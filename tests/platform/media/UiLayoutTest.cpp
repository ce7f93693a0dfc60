/*
 * Checks UI layout in two layers: first the plain geometry of placing a rectangle in its parent,
 * hit-testing a turned rectangle and fitting a canvas to the safe area, then the same rules
 * through live nodes and components. The geometry tests walk tables of worked cases and need no
 * engine. The element tests build a small node tree under a Canvas and ask for rectangles and hits
 * directly, without running a frame. Canvas coordinates start at the bottom-left corner with y
 * pointing up.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

const Rect kScreen{{0, 0}, {1280, 720}};

TEST(UiLayout, PlacementAtSeveralAnchors) {
  struct Case {
    const char* what;
    Rect parent;
    UiPlacement p;
    Vec2 min;
  };
  const Case cases[] = {
      {"centre", kScreen, {{100, 50}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}}, {590, 335}},
      // The control panel's small image, hanging from the top-left corner.
      {"top-left", kScreen, {{80, 80}, {0, 1}, {0, 1}, {40.9f, -41.6f}}, {40.9f, 598.4f}},
      {"bottom-right", kScreen, {{200, 100}, {1, 0}, {1, 0}, {-10, 10}}, {1070, 10}},
      {"top-right, centred pivot",
       kScreen,
       {{100, 100}, {1, 1}, {0.5f, 0.5f}, {-60, -60}},
       {1170, 610}},
      {"inside a panel",
       Rect{{100, 50}, {400, 300}},
       {{10, 10}, {0, 0}, {0, 0}, {5, 5}},
       {105, 55}},
      {"panel's middle right",
       Rect{{100, 50}, {400, 300}},
       {{20, 10}, {1, 0.5f}, {1, 0.5f}, {0, 0}},
       {480, 195}},
  };
  for (const Case& c : cases) {
    // The lower-left corner is parent min + anchor * parent size + offset - pivot * own size. For
    // the bottom-right case, x = 1280 - 10 - 200 = 1070 and y = 0 + 10 - 0 = 10.
    Rect r = c.p.rectIn(c.parent);
    expectNear(r.min, c.min, c.what);
    expectNear(r.size, c.p.size, c.what);
  }
}

TEST(UiLayout, HitTestCoversTheRectangleTurnedAboutItsPivot) {
  // A needle 200 long pointing right from its pivot at (640, 360).
  UiPlacement needle{{200, 20}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}};
  // Unturned, the needle covers x 640 to 840 and y 350 to 370.
  Rect r = needle.rectIn(kScreen);
  Vec2 pivot = needle.pivotPointIn(kScreen);
  struct Case {
    Vec2 point;
    float degrees;
    bool hit;
  };
  // Positive angles turn counterclockwise: at 90 degrees the needle reaches up to (640, 560), so
  // (640, 510) hits and (790, 360) no longer does.
  const Case cases[] = {
      {{790, 360}, 0, true},  {{640, 510}, 0, false},  {{630, 360}, 0, false},
      {{640, 510}, 90, true}, {{790, 360}, 90, false}, {{490, 360}, 180, true},
      {{840, 370}, 0, true},  // corner: edges count
      {{841, 360}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitTest(r, pivot, c.degrees, c.point), c.hit)
        << c.point.x << "," << c.point.y << " at " << c.degrees;
}

TEST(UiLayout, CanvasFitsTheSafeAreaAndMapsTouches) {
  struct Case {
    Rect safe;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{{0, 0}, {1280, 720}}, 1, {1280, 720}},
      {{{0, 0}, {2560, 1440}}, 2, {1280, 720}},
      {{{0, 0}, {2400, 1080}}, 1.5f, {1600, 720}},          // a long phone: wider canvas
      {{{0, 0}, {1024, 768}}, 0.8f, {1280, 960}},           // a tablet: taller canvas
      {{{80, 0}, {2240, 1080}}, 1.5f, {2240 / 1.5f, 720}},  // notch on the left
  };
  for (const Case& c : cases) {
    // The smaller of the two size ratios becomes the scale, so the canvas is at least 1280 x 720.
    // For 2400 x 1080 the ratios are 1.875 and 1.5; 1.5 wins and the width grows to 2400 / 1.5 =
    // 1600.
    CanvasFit fit = fitCanvas({1280, 720}, c.safe);
    EXPECT_NEAR(fit.scale, c.scale, 1e-5f);
    expectNear(fit.canvas.size, c.canvas, "canvas size");
    // The safe area's bottom-left pixel is the canvas origin, its top-right the far corner.
    expectNear(fit.toCanvas({c.safe.min.x, c.safe.max().y}), {0, 0}, "origin");
    expectNear(fit.toCanvas({c.safe.max().x, c.safe.min.y}), c.canvas, "far corner");
    expectNear(fit.toScreen(fit.toCanvas({123, 45})), {123, 45}, "round trip");
  }
  // An empty safe area has no usable ratio, so the fit must still return the reference size.
  CanvasFit minimised = fitCanvas({1280, 720}, Rect{{0, 0}, {0, 0}});
  expectNear(minimised.canvas.size, {1280, 720}, "minimised window");
}

using UiElementTest = MediaFixture;

TEST_F(UiElementTest, ElementsNestInsideTheirParentsAndFollowTheScreen) {
  Node& ui = node("Dashboard");
  ui.addComponent<Canvas>();
  Node& panel = node("Panel", &ui);
  auto& panelImage = panel.addComponent<Image>();
  panelImage.size = {400, 300};
  panelImage.anchor = {0, 1};
  panelImage.pivot = {0, 1};
  Node& group = node("Group", &panel);  // no element: only groups
  auto& label = node("Label", &group).addComponent<Text>();
  label.size = {100, 20};
  label.anchor = {1, 0};
  label.pivot = {1, 0};
  auto& corner = node("Corner", &ui).addComponent<Image>();
  corner.size = {50, 50};
  corner.anchor = {1, 1};
  corner.pivot = {1, 1};

  expectNear(panelImage.rect().min, {0, 420}, "panel");
  // Group has no rectangle of its own, so the label is placed in the panel's: x = 0 + 400 - 100 =
  // 300, y = 420.
  expectNear(label.rect().min, {300, 420}, "label in the panel's bottom-right");
  expectNear(corner.rect().min, {1230, 670}, "corner");
  EXPECT_EQ(label.canvas(), ui.getComponent<Canvas>());

  // No frame runs after this change, so rect() has to answer from the current safe area. The
  // canvas becomes 1600 x 720, which moves the corner to 1600 - 50 = 1550 and leaves heights
  // alone.
  engine->service<RenderWorld>().safeArea = Rect{{0, 0}, {2400, 1080}};
  expectNear(panelImage.rect().min, {0, 420}, "panel stays top-left");
  expectNear(corner.rect().min, {1550, 670}, "corner follows the wider screen");
}

TEST_F(UiElementTest, NodeRotationTurnsTheElementForHits) {
  Node& ui = node("UI");
  ui.addComponent<Canvas>();
  Node& n = node("Needle", &ui);
  auto& needle = n.addComponent<Image>();
  needle.size = {200, 20};
  needle.pivot = {0, 0.5f};
  EXPECT_TRUE(needle.hit({790, 360}));
  // The angle comes from the node's z rotation and must affect the very next hit(), again without
  // a frame.
  n.setLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(needle.rotation(), 90, 1e-3f);
  EXPECT_FALSE(needle.hit({790, 360}));
  EXPECT_TRUE(needle.hit({640, 510}));
}

}  // namespace
