// Every button label of the shipped screens fits its button at every text size the player can
// pick: the text is laid out as the renderer lays it out (wrapped, and set smaller where it
// would not fit), never under the readable minimum, and its rectangle lies on the button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace furrow;

namespace {

// The button a label belongs to: the nearest within two nodes above it whose face the label's
// centre lies on (a help page hanging from its thumbnail is no label).
const Image* buttonOf(const Text& text) {
  const Node* n = &text.node();
  for (int up = 0; up < 3 && n; ++up, n = n->parent()) {
    const Image* face = n->getComponent<Image>();
    if (n->getComponent<Button>() && face)
      return face->rect().contains(text.rect().center()) ? face : nullptr;
  }
  return nullptr;
}

bool inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

class TextFit : public testing::TestWithParam<const char*> {};

TEST_P(TextFit, EveryButtonLabelFitsItsButtonAtEveryTextSize) {
  FontAtlas font;  // the renderer's default, as the labels are drawn
  std::string error;
  bool loaded = false;
  for (const char* path : kDefaultFonts)
    if ((loaded = font.load(path, error, false))) break;
  ASSERT_TRUE(loaded) << error;
  ComponentRegistry registry;
  registerAllComponents(registry);
  Engine engine(registry);
  auto errors = engine.loadSceneNow(GetParam());
  ASSERT_TRUE(errors.empty()) << errors.front().oneLine();
  for (int i = 0; i < 3; ++i) engine.runFrame(0.02f);  // the hydraulics buttons are labelled
  std::vector<Text*> texts;
  for (Node* root : engine.scene().roots()) root->getComponentsInChildren(texts);
  int labels = 0;
  for (const Text* text : texts) {
    const Image* button = buttonOf(*text);
    if (!button || text->text.empty()) continue;
    ++labels;
    const Rect box = text->rect();
    const std::string where = text->node().path() + " \"" + text->text + "\"";
    EXPECT_TRUE(inside(box, button->rect())) << where << ": its rectangle leaves the button";
    for (float scale : {1.0f, 1.25f, 1.5f}) {
      const float size = fitTextSize(text->text, font, box.size, text->fontSize * scale,
                                     textSizeFloor(text->fontSize));
      const Vec2 laidOut = measureText(text->text, font, size, box.size.x);
      EXPECT_LE(laidOut.x, box.size.x + 0.01f) << where << " at " << scale << ": too wide";
      EXPECT_LE(laidOut.y, box.size.y + 0.01f) << where << " at " << scale << ": too high";
      EXPECT_GE(size, textSizeFloor(text->fontSize)) << where;
    }
  }
  EXPECT_GT(labels, 5) << "the scene's buttons were found";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         testing::Values("level1", "yard", "serbest", "Level Selects", "giris"),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
