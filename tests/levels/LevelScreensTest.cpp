// The screens a player meets in and around a level, on the shipped scenes: the level HUD (one
// pause button in play, the pause panel and what opens it, the modal success panel and its stars),
// one hint at a time, the help pages, the speedometer faces, level select and the home screen's
// quality buttons.

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <vector>

#include "levels/ControlNames.h"
#include "levels/ControlText.h"
#include "levels/CountDown.h"
#include "levels/Hint.h"
#include "levels/LevelHud.h"
#include "levels/LevelSelectEntry.h"
#include "levels/PoseGate.h"
#include "levels/QualityButtons.h"
#include "levels/StarRow.h"
#include "levels/TutorialSteps.h"
#include "levels/win.h"
#include "platform/analytics/Analytics.h"
#include "platform/levels/LevelList.h"
#include "platform/rateprompt/RatePrompt.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "tests/levels/LevelsFixture.h"
#include "tests/services/TempDir.h"
#include "tests/support/HeldKeys.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

namespace furrow::testing {

namespace {

class LevelScreensTest : public LevelsTest {
 protected:
  LevelScreensTest() {
    engine->input().setBackend(&keys);
    engine->service<RenderWorld>().safeArea = Rect{{0, 0}, {1280, 720}};
  }
  ~LevelScreensTest() override { engine->input().setBackend(nullptr); }

  void open(const std::string& scene) {
    ASSERT_TRUE(engine->loadSceneNow(scene).empty()) << scene;
    frames(1);
  }
  Node& at(const std::string& path) {
    Node* n = scene().findPath(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : node("missing " + path);
  }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
  template <class T>
  T& the(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }
  void tap(const std::string& path) {
    the<Button>(path).press();
    the<Button>(path).release();
    frames(1);
  }
  void key(Key k) {
    keys.hold({k});
    frames(1);
    keys.hold({});
    frames(1);
  }
  float timeScale() { return engine->time().timeScale(); }
  float clock() { return the<CountDown>("Canvas/Timer").timeLeft; }
  // The buttons a player can reach on the HUD's canvas now.
  std::vector<std::string> liveHudButtons() {
    std::vector<Button*> buttons;
    at("Canvas").getComponentsInChildren(buttons);
    std::vector<std::string> live;
    for (Button* b : buttons)
      if (b->node().activeInHierarchy() && !b->onPress.empty()) live.push_back(b->node().name());
    return live;
  }
  void finish() {
    Node& player = node("Player");
    player.setTag("Player");
    the<win>("Finish").onTriggerEnter(Contact{&player});
    frames(1);
  }
  // The pixel at the centre of a UI element on a 1280 x 720 screen.
  Vec2 pixelOf(const std::string& path) {
    const UiElement& e = *at(path).getComponent<UiElement>();
    const Vec2 c = e.rect().center();  // canvas units, y up; the canvas fills the screen
    return {c.x, 720 - c.y};
  }

  test::HeldKeys keys;
};

}  // namespace

TEST_F(LevelScreensTest, PlayShowsOnlyThePauseButtonAndThePausePanelHoldsTheClock) {
  open("level1");
  EXPECT_EQ(liveHudButtons(), std::vector<std::string>{"Pause Button"});
  for (const char* panel : {"Canvas/Pause Panel", "Canvas/Success Panel", "Canvas/Failure Panel"})
    EXPECT_FALSE(shown(panel)) << panel;

  tap("Canvas/Pause Button");
  EXPECT_TRUE(shown("Canvas/Pause Panel"));
  EXPECT_FALSE(shown("Canvas/Pause Button"));
  EXPECT_EQ(timeScale(), 0);
  engine->time().setTimeScale(1);  // the window getting its focus back
  frames(1);
  const float left = clock();
  frames(20);
  EXPECT_EQ(clock(), left) << "the clock stands while the pause panel shows";
  for (const char* choice : {"Resume", "Restart", "Settings", "Levels", "Home"})
    EXPECT_TRUE(shown(std::string("Canvas/Pause Panel/Sheet/") + choice)) << choice;

  tap("Canvas/Pause Panel/Sheet/Settings");
  EXPECT_TRUE(shown("Canvas/Pause Panel/Settings Panel/Content"));
  key(Key::Escape);  // closes the settings first
  EXPECT_FALSE(shown("Canvas/Pause Panel/Settings Panel"));
  EXPECT_TRUE(shown("Canvas/Pause Panel"));
  key(Key::Escape);
  EXPECT_FALSE(shown("Canvas/Pause Panel"));
  EXPECT_EQ(timeScale(), 1);
  frames(10);
  EXPECT_LT(clock(), left);

  tap("Canvas/Pause Button");
  tap("Canvas/Pause Panel/Sheet/Home");
  frames(1);
  EXPECT_EQ(scene().name(), "giris");
  EXPECT_EQ(timeScale(), 1) << "home does not open frozen";
}

TEST_F(LevelScreensTest, EscapeAndLosingFocusPauseTheLevel) {
  open("level1");
  key(Key::Escape);
  EXPECT_TRUE(shown("Canvas/Pause Panel"));
  tap("Canvas/Pause Panel/Sheet/Resume");
  EXPECT_FALSE(shown("Canvas/Pause Panel"));
  EXPECT_EQ(timeScale(), 1);

  engine->time().setTimeScale(0);  // the window stops time as it loses focus
  engine->input().noteFocusLost();
  frames(1);
  EXPECT_TRUE(shown("Canvas/Pause Panel"));
  engine->time().setTimeScale(1);  // and starts it again as the focus comes back
  frames(2);
  EXPECT_EQ(timeScale(), 0) << "the pause panel holds until Resume";
}

TEST_F(LevelScreensTest, TheSuccessPanelIsModalAndOffersNextReplayAndLevels) {
  open("level1");
  finish();
  EXPECT_TRUE(shown("Canvas/Success Panel"));
  EXPECT_EQ(timeScale(), 1) << "the finish leaves the time scale alone";
  EXPECT_EQ(liveHudButtons(), (std::vector<std::string>{"Replay", "Levels", "Next Level"}));

  // A tap on the dashboard's help button or where the pause button was reaches nothing behind.
  PointerRouter router(engine->service<RenderWorld>());
  const Button* backdrop = at("Canvas/Success Panel").getComponent<Button>();
  EXPECT_EQ(router.buttonAt({40, 40}), backdrop);
  EXPECT_EQ(router.buttonAt({1230, 50}), backdrop);
  EXPECT_EQ(router.buttonAt(pixelOf("Canvas/Success Panel/Sheet/Next Level")),
            at("Canvas/Success Panel/Sheet/Next Level").getComponent<Button>());
  const Image& sheet = the<Image>("Canvas/Success Panel/Sheet");
  EXPECT_EQ(sheet.color.w, 1) << "opaque";
  EXPECT_EQ(the<Text>("Canvas/Success Panel/Sheet/Result").text.rfind("Finished with ", 0), 0u);

  key(Key::Escape);
  EXPECT_FALSE(shown("Canvas/Pause Panel")) << "Escape does not pause over the finish";

  tap("Canvas/Success Panel/Sheet/Next Level");
  frames(1);
  EXPECT_EQ(scene().name(), "career03") << "level1 plays as Level 3; Level 4 comes next";
  EXPECT_TRUE(progress().levelCompleted("Level 3"));
}

// Star times in levels.json: read with the level, and a broken list named by its place while the
// level still loads (it then earns its scene's star count).
TEST(LevelListStars, StarTimesAreReadAndBadOnesReported) {
  const furrow::testing::TempDir dir;
  const auto file = dir / "star-times.json";
  std::ofstream(file) << R"({ "levels": [
      { "name": "A", "scene": "a", "stars": [0, 20, 35] },
      { "name": "B", "scene": "b", "stars": [30, 10] },
      { "name": "C", "scene": "c" } ] })";
  std::string error;
  const std::vector<LevelEntry> levels = readLevelList(file, error);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].starTimes, (std::vector<float>{0, 20, 35}));
  EXPECT_EQ(levels[0].starsFor(34.9f), 2);
  EXPECT_EQ(levels[0].starsFor(35), 3);
  EXPECT_TRUE(levels[1].starTimes.empty());
  EXPECT_NE(error.find("at /levels/1/stars"), std::string::npos) << error;
  EXPECT_TRUE(levels[2].starTimes.empty());
}

// Level 1 asks 0, 40 and 65 s left for one, two and three stars (assets/levels.json).
TEST_F(LevelScreensTest, StarsFollowTheTimeLeftAtTheFinish) {
  const struct {
    float left;
    int stars;
  } cases[] = {{78, 3}, {65, 3}, {64.9f, 2}, {40, 2}, {12, 1}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    open("level1");
    the<CountDown>("Canvas/Timer").timeLeft = c.left;
    finish();
    EXPECT_EQ(the<StarRow>("Canvas/Success Panel/Sheet/Stars").earned(), c.stars);
    const Image& last = the<Image>("Canvas/Success Panel/Sheet/Stars/Star 3");
    ASSERT_NE(last.sprite, nullptr);
    EXPECT_EQ(last.sprite->name(), c.stars == 3 ? "ui/icon_star_full" : "ui/icon_star_empty");
  }
}

TEST_F(LevelScreensTest, OneHintShowsAtATimeTheNewestAlone) {
  open("level1");
  auto liveHints = [&] {
    int n = 0;
    for (const char* hint :
         {"Hints/Mission Hint", "Field Work/Hint Canvas/Hint", "Finish/Hint Canvas/Hint"})
      n += shown(hint) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(liveHints(), 1);
  at("Field Work").setActive(true);
  EXPECT_TRUE(shown("Field Work/Hint Canvas/Hint"));
  EXPECT_EQ(liveHints(), 1);
  at("Finish").setActive(true);
  EXPECT_TRUE(shown("Finish/Hint Canvas/Hint"));
  EXPECT_EQ(liveHints(), 1);
}

// The level's first hint names the controls of the device last used: keys, the on-screen
// buttons, the gamepad's buttons; it changes as soon as the player picks up another.
TEST_F(LevelScreensTest, TheHintNamesTheControlsOfTheDeviceInUse) {
  open("level1");
  auto hint = [&] { return the<Text>("Hints/Mission Hint").text; };
  const std::string gate = " through the yellow gate ahead";
  EXPECT_EQ(hint(), "Start the engine (press E), then drive (hold W)" + gate);
  InputEvents touch;
  touch.touchUsed = true;
  engine->input().apply(touch);
  frames(1);
  EXPECT_EQ(hint(), "Start the engine (tap ENGINE), then drive (hold GAS)" + gate);
  InputEvents pad;
  pad.gamepadUsed = true;
  engine->input().apply(pad);
  frames(1);
  EXPECT_EQ(hint(), "Start the engine (press A), then drive (hold RT)" + gate);
  key(Key::W);
  EXPECT_EQ(hint(), "Start the engine (press E), then drive (hold W)" + gate);
  the<Text>("Hints/Mission Hint").text = "Brake ({brake})";  // a lesson's next step
  frames(1);
  EXPECT_EQ(hint(), "Brake (hold Left Shift)");
  EXPECT_EQ(nameControls("{brake} {unknown} {", InputDevice::Touch), "hold BRAKE {unknown} {")
      << "only the controls' names change";
}

// A career lesson's step reads as the device in use names it, on the goal line's canvas too.
TEST_F(LevelScreensTest, ALessonStepNamesTheControlsOfTheDeviceInUse) {
  open("career01");
  frames(1);
  auto hint = [&] { return the<Text>("HUD/Canvas/Hint").text; };
  EXPECT_EQ(hint(), "Step 1/5: Start the engine: press E");
  InputEvents touch;
  touch.touchUsed = true;
  engine->input().apply(touch);
  frames(1);
  EXPECT_EQ(hint(), "Step 1/5: Start the engine: tap ENGINE");
}

// Every text a shipped level gives as advice (its goal, hint and notice lines and its lesson's
// steps) names controls only through the device-aware words: no raw key ("press E", "hold S",
// "T and K", "(E)"), no unknown word in braces, and every text with one is on a node that names
// it, so a phone player never reads a key and never reads "{engine}".
TEST_F(LevelScreensTest, NoLevelTextNamesARawKey) {
  const std::regex rawKey(
      R"((press|hold|tap)\s+(the\s+)?([A-Z0-9]|Tab|Left Shift|Shift|Space|Escape)\b(?![a-z])|)"
      R"(\b[A-Z0-9] (\+|and) [A-Z0-9]\b|\(([A-Z0-9]|Tab)( or [A-Z]+)?\))",
      std::regex::icase);
  const std::regex token(R"(\{([^{}]*)\})");
  int lessons = 0;
  for (const std::string& name : engine->sceneNames()) {
    if (name.rfind("career", 0) != 0 && name.rfind("level", 0) != 0) continue;
    open(name);
    std::vector<std::pair<std::string, std::string>> advice;  // where, what
    std::vector<Node*> nodes;
    scene().allNodes(nodes);
    for (Node* n : nodes) {
      if (const auto* steps = n->getComponent<TutorialSteps>()) {
        ++lessons;
        for (const TutorialStep& s : steps->steps) advice.emplace_back(n->path(), s.text);
        advice.emplace_back(n->path(), steps->doneText);
        ASSERT_TRUE(steps->hint);
        EXPECT_TRUE(steps->hint->node().getComponent<ControlText>() ||
                    steps->hint->node().getComponent<Hint>())
            << name << ": " << steps->hint->node().path() << " shows steps without naming them";
      }
      if (const auto* gate = n->getComponent<PoseGate>())
        advice.emplace_back(n->path(), gate->wrongText);
      if (const auto* text = n->getComponent<Text>()) {
        const bool names = n->getComponent<ControlText>() || n->getComponent<Hint>();
        const std::string written =
            names ? (n->getComponent<ControlText>() ? n->getComponent<ControlText>()->written()
                                                    : n->getComponent<Hint>()->written())
                  : text->text;
        if (names || n->name() == "Goal" || n->name() == "Hint")
          advice.emplace_back(n->path(), written);
        EXPECT_EQ(text->text.find('{'), std::string::npos)
            << name << ": " << n->path() << " shows \"" << text->text << "\"";
      }
    }
    for (const auto& [where, text] : advice) {
      EXPECT_FALSE(std::regex_search(text, rawKey))
          << name << ": " << where << " names a key: \"" << text << "\"";
      for (std::sregex_iterator m(text.begin(), text.end(), token), end; m != end; ++m)
        EXPECT_TRUE(isControlName((*m)[1].str())) << name << ": " << where << ": " << m->str();
    }
  }
  EXPECT_GT(lessons, 5) << "the career's lessons were read";
}

// Every line a level shows in a fixed box (its goal, its hint, each of its lesson's steps as
// "Step 2/5: ..." and its last words) fits that box whole at the readable minimum, in the words
// of each device: none loses its end.
TEST_F(LevelScreensTest, EveryLevelLineFitsItsBoxOnEveryDevice) {
  FontAtlas font;  // the renderer's default, as the lines are drawn
  std::string error;
  bool loaded = false;
  for (const char* path : kDefaultFonts)
    if ((loaded = font.load(path, error, false))) break;
  ASSERT_TRUE(loaded) << error;
  auto fits = [&](const std::string& written, const Text& box, const std::string& where) {
    for (InputDevice d : {InputDevice::Keyboard, InputDevice::Touch, InputDevice::Gamepad}) {
      const std::string line = nameControls(written, d);
      const Vec2 size = box.rect().size;
      const float set = fitTextSize(line, font, size, box.fontSize, textSizeFloor(box.fontSize));
      const Vec2 laidOut = measureText(line, font, set, size.x);
      EXPECT_TRUE(laidOut.x <= size.x + 0.01f && laidOut.y <= size.y + 0.01f)
          << where << ": \"" << line << "\" does not fit " << size.x << " x " << size.y;
    }
  };
  for (const std::string& name : engine->sceneNames()) {
    if (name.rfind("career", 0) != 0 && name.rfind("level", 0) != 0) continue;
    open(name);
    std::vector<Node*> nodes;
    scene().allNodes(nodes);
    for (Node* n : nodes) {
      if (const auto* c = n->getComponent<ControlText>())
        if (const auto* text = n->getComponent<Text>())
          fits(c->written(), *text, name + " " + n->path());
      if (const auto* h = n->getComponent<Hint>())
        if (const auto* text = n->getComponent<Text>())
          fits(h->written(), *text, name + " " + n->path());
      if (const auto* steps = n->getComponent<TutorialSteps>()) {
        const std::string count = "/" + std::to_string(steps->steps.size()) + ": ";
        for (size_t i = 0; i < steps->steps.size(); ++i)
          fits("Step " + std::to_string(i + 1) + count + steps->steps[i].text, *steps->hint,
               name + " step " + std::to_string(i + 1));
        fits(steps->doneText, *steps->hint, name + " last words");
      }
    }
  }
}

TEST_F(LevelScreensTest, F1OpensTheHelpPagesInTurnAndHoldsTheClock) {
  open("level1");
  float left = 0;
  const char* pages[] = {"Dashboard/Panel 1/Page", "Dashboard/Panel 2/Page",
                         "Dashboard/Panel 3/Page"};
  for (int open = 0; open < 3; ++open) {
    key(Key::F1);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(shown(pages[p]), p == open) << open << " " << p;
    EXPECT_EQ(timeScale(), 0);
    if (open == 0) left = clock();
  }
  EXPECT_EQ(clock(), left);
  EXPECT_FALSE(shown("Canvas/Pause Panel")) << "help is no pause";
  key(Key::F1);
  for (const char* page : pages) EXPECT_FALSE(shown(page));
  EXPECT_EQ(timeScale(), 1);

  tap("Dashboard/Panel 2");  // the touch way in, and Escape out
  EXPECT_TRUE(shown("Dashboard/Panel 2/Page"));
  key(Key::Escape);
  EXPECT_FALSE(shown("Dashboard/Panel 2/Page"));
  EXPECT_FALSE(shown("Canvas/Pause Panel")) << "that Escape only closed the help";
  EXPECT_EQ(timeScale(), 1);
}

// At a true 33 km/h both needles point between their dials' 30 and 40 marks, a third of the
// way: each dial's graduations stand where its needle points for that speed.
TEST_F(LevelScreensTest, BothSpeedometersReadTheTrueSpeed) {
  open("level1");
  const float speed = 33 / 3.6f;
  SpeedTractor::ShowSpeed(speed, 0, 29);
  SpeedTractorB::ShowSpeedB(speed, 0, 18);
  auto angle = [&](const std::string& path) {
    float a = at(path).localEulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  for (const char* dial : {"Dashboard/Speedometer A", "Dashboard/Speedometer B"}) {
    SCOPED_TRACE(dial);
    const std::string d = dial;
    const float needle = angle(d + (d.back() == 'A' ? "/Needle A" : "/Needle B"));
    const float at30 = angle(d + "/Scale/Tick 30"), at40 = angle(d + "/Scale/Tick 40");
    const float reading = 30 + 10 * (needle - at30) / (at40 - at30);
    EXPECT_NEAR(reading, 33, 0.2);
    EXPECT_TRUE(shown(d + "/Scale/Label 0"));
    // At rest the needle lies along the 0 tick; the 0 stays readable beside it.
    const Vec2 zero = the<Text>(d + "/Scale/Label 0").anchoredPosition;
    const float rest = glm::radians(angle(d + "/Scale/Tick 0"));
    const Vec2 along(-std::sin(rest), std::cos(rest));
    EXPECT_GT(std::abs(zero.x * along.y - zero.y * along.x), 12) << "the 0 is off the needle";
  }
}

TEST_F(LevelScreensTest, LevelSelectShowsNamesStarsLocksAndTicks) {
  ASSERT_TRUE(progress().setLevelCompleted("Level 1", true).saved());
  for (const char* star : {"star_1", "star_2"})
    ASSERT_TRUE(progress().setLevelProperty("Level 1", star, true).saved());
  open("Level Selects");
  const struct {
    const char* level;
    int stars;
    bool tick, lock;
  } expected[] = {
      {"Level 1", 2, true, false}, {"Level 2", 0, false, false}, {"Level 3", 0, false, true}};
  Vec2 last{1e9f, 1e9f};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.level);
    const std::string entry = std::string("Canvas/") + e.level;
    EXPECT_EQ(the<Text>(entry + "/Name").text, e.level);
    EXPECT_EQ(the<StarRow>(entry + "/Stars").earned(), e.stars);
    for (int n = 1; n <= 3; ++n) {
      const Image& star = the<Image>(entry + "/Stars/Star " + std::to_string(n));
      ASSERT_NE(star.sprite, nullptr);
      EXPECT_EQ(star.sprite->name(), n <= e.stars ? "ui/icon_star_full" : "ui/icon_star_empty");
    }
    EXPECT_EQ(shown(entry + "/Tick"), e.tick);
    EXPECT_EQ(shown(entry + "/Lock"), e.lock);
    const Vec2 at = the<Text>(entry + "/Name").rect().min;
    EXPECT_TRUE(std::abs(at.x - last.x) > 150 || std::abs(at.y - last.y) > 60)
        << "each entry in a place of its own";
    last = at;
  }
  the<LevelSelectEntry>("Canvas/Level 3").Open();  // locked: stays, and says why
  frames(1);
  EXPECT_EQ(scene().name(), "Level Selects");
  EXPECT_EQ(the<Text>("Canvas/Level 3/Name").text, "Finish Level 2 first");
  frames(150);
  EXPECT_EQ(the<Text>("Canvas/Level 3/Name").text, "Level 3") << "the notice goes again";
  the<LevelSelectEntry>("Canvas/Level 2").Open();
  frames(1);
  EXPECT_EQ(scene().name(), "career02");
}

TEST_F(LevelScreensTest, TheQualityButtonsShowTheChoice) {
  ASSERT_TRUE(engine->service<Storage>().setString("promo.host", "http://127.0.0.1:1"));
  open("giris");
  const QualityButtons& q = the<QualityButtons>("Menu");
  const struct {
    const char* button;
    void (win::*choose)();
  } cases[] = {{"Canvas/Quality High", &win::yuksek},
               {"Canvas/Quality Medium", &win::orta},
               {"Canvas/Quality Low", &win::dusuk}};
  for (const auto& c : cases) {
    (the<win>("Menu").*c.choose)();
    frames(1);
    for (const auto& other : cases)
      EXPECT_EQ(the<Image>(other.button).color,
                other.button == c.button ? q.chosenColor : q.plainColor)
          << c.button << " chosen, " << other.button;
  }
  EXPECT_EQ(the<Text>("Canvas/Quality Heading").text, "Graphics quality");
}

// The rate panel on screen: offered on level select after the second finished level, never at
// launch; the stars and the ways out reach analytics; the store opens for four or five stars.
TEST_F(LevelScreensTest, TheRatePanelShowsAfterRealPlayAndReportsTheChoice) {
  ASSERT_TRUE(engine->service<Storage>().setString("promo.host", "http://127.0.0.1:1"));
  open("giris");
  EXPECT_FALSE(shown("Rate/Panel")) << "not at launch";
  open("Level Selects");
  EXPECT_FALSE(shown("Rate/Panel")) << "not before real play";

  for (int level = 0; level < 2; ++level) {
    open("level1");
    finish();
    tap("Canvas/Success Panel/Sheet/Levels");
    frames(1);
    ASSERT_EQ(scene().name(), "Level Selects");
    EXPECT_EQ(shown("Rate/Panel"), level == 1) << "after finished level " << level + 1;
  }
  EXPECT_TRUE(shown("Rate/Panel/Sheet/Stars Page/Never"));
  tap("Rate/Panel/Sheet/Stars Page/Star 5");
  EXPECT_TRUE(shown("Rate/Panel/Sheet/Thanks Page/Store"));
  tap("Rate/Panel/Sheet/Thanks Page/Store");
  EXPECT_FALSE(shown("Rate/Panel"));
  ASSERT_EQ(engine->app().openedURLs().size(), 1u);

  std::vector<nlohmann::json> events;
  std::ifstream in(engine->service<Analytics>().file());
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["values"], (nlohmann::json{{"rate_app", 5}}));
  EXPECT_EQ(events[1]["values"], (nlohmann::json{{"rate_type", "Rated and open Google Play"}}));

  // Rated: not offered again, but the home screen's "Rate us" opens the same panel, and three
  // stars there leave the store closed.
  open("Level Selects");
  EXPECT_FALSE(shown("Rate/Panel"));
  open("giris");
  tap("Canvas/Rate Us");
  EXPECT_TRUE(shown("Rate/Panel/Sheet/Stars Page"));
  tap("Rate/Panel/Sheet/Stars Page/Star 3");
  EXPECT_FALSE(shown("Rate/Panel/Sheet/Thanks Page/Store"));
  tap("Rate/Panel/Sheet/Thanks Page/Close");
  EXPECT_FALSE(shown("Rate/Panel"));
  EXPECT_EQ(engine->app().openedURLs().size(), 1u);
}

}  // namespace furrow::testing
