// The phone's controls on the yard scene, headless: the steering wheel and the left-handed
// layout, the camera's view modes, the recover button, the reversing assist's prediction and
// the settings kept in the save file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Registration.h"
#include "controls/PlayerSettings.h"
#include "controls/Recover.h"
#include "controls/ReversingAssist.h"
#include "controls/SettingsPanel.h"
#include "levels/CountDown.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerGestures.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiLayout.h"
#include "switching/ChangeofTractor.h"
#include "tractor/Tractor_01.h"

using namespace furrow;

namespace {

std::string freshDataDir(const std::string& tag) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("furrow_controls_" + tag + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir.string();
}

class PhoneControlsTest : public testing::Test {
 protected:
  void open(const std::string& scene, const std::string& data) {
    registerAllComponents(registry);
    engine = std::make_unique<Engine>(registry);
    ASSERT_TRUE(engine->service<Storage>().openIn(data));
    engine->setFrameInputHook([this](uint64_t) {
      auto now = std::move(inFrame);
      inFrame.clear();
      for (auto& f : now) f();
    });
    auto errors = engine->loadSceneNow(scene);
    ASSERT_TRUE(errors.empty()) << errors.front().oneLine();
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(1.0f / 50);
  }
  Node* node(const std::string& path) { return engine->scene().findPath(path); }
  // Where an element's centre is on the headless 1280 x 720 screen, in pixels from the top-left.
  Vec2 pixelOf(const std::string& path) {
    const Image* image = node(path)->getComponent<Image>();
    const Rect r = image->rect();
    return image->canvas()->fit().toScreen(r.min + r.size * 0.5f);
  }
  PlayerSettings& settings() { return engine->service<PlayerSettings>(); }

  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
  std::vector<std::function<void()>> inFrame;
};

TEST_F(PhoneControlsTest, TheWheelSteersAsFarAsItIsDraggedAndSpringsBack) {
  open("yard", freshDataDir("wheel"));
  settings().setSteering(SteeringPreset::Wheel);
  frames(1);
  ASSERT_TRUE(node("Touch Controls/Controls/Steering Wheel")->activeInHierarchy());
  EXPECT_FALSE(node("Touch Controls/Controls/Steer Buttons")->activeInHierarchy());
  PointerRouter router(engine->service<RenderWorld>());
  PointerGestures fingers(router);
  const Vec2 centre = pixelOf("Touch Controls/Controls/Steering Wheel");
  InputEvents out;
  inFrame.push_back([&] { fingers.down(3, centre, out); });
  frames(1);
  inFrame.push_back([&] { fingers.move(3, centre + Vec2(75, 0), out); });  // half way to lock
  frames(1);
  EXPECT_NEAR(engine->input().getAxis(Axis::Horizontal), 0.5f, 0.02f);
  EXPECT_EQ(out.pointerDelta, Vec2(0, 0)) << "a finger on the wheel never turns the view";
  inFrame.push_back([&] { fingers.up(3, out); });
  frames(30);
  EXPECT_EQ(engine->input().getAxis(Axis::Horizontal), 0) << "let go, it springs back";
}

TEST_F(PhoneControlsTest, LeftHandedMirrorsTheControlsAndTheChoiceIsKept) {
  const std::string data = freshDataDir("hand");
  open("yard", data);
  const Vec2 gas = pixelOf("Touch Controls/Controls/Gas");
  const Vec2 left = pixelOf("Touch Controls/Controls/Steer Buttons/Steer Left");
  const Vec2 panel = pixelOf("Tractor/Cockpit/Implements");
  settings().setLeftHanded(true);
  frames(1);
  EXPECT_NEAR(pixelOf("Touch Controls/Controls/Gas").x, 1280 - gas.x, 0.5f);
  EXPECT_NEAR(pixelOf("Touch Controls/Controls/Steer Buttons/Steer Left").x, 1280 - left.x, 0.5f);
  EXPECT_NEAR(pixelOf("Tractor/Cockpit/Implements").x, 1280 - panel.x, 0.5f)
      << "the cockpit's buttons go over with the steering, clear of the pedals";

  engine.reset();
  registry = ComponentRegistry();
  open("yard", data);
  EXPECT_TRUE(settings().leftHanded());
  EXPECT_NEAR(pixelOf("Touch Controls/Controls/Gas").x, 1280 - gas.x, 0.5f);
}

TEST_F(PhoneControlsTest, ViewModesFollowTheTractorAndTheChoiceIsSaved) {
  const std::string data = freshDataDir("views");
  open("yard", data);
  EXPECT_EQ(settings().view(), ViewMode::Chase) << "new players start in chase";
  Node* camera = node("Orbit Camera");
  ASSERT_TRUE(camera);
  const Node& body = *node("Tractor/Body");
  frames(60);
  const Vec3 toCamera = camera->position() - body.position();
  EXPECT_LT(glm::dot(toCamera, body.forward()), -5) << "chase: behind";
  EXPECT_GT(camera->position().y, body.position().y + 1) << "above, looking a little down";
  EXPECT_LT(camera->forward().y, 0);

  auto pressView = [&] {
    inFrame.push_back([&] { engine->input().holdKey(Key::C, true); });
    frames(1);
    engine->input().holdKey(Key::C, false);
    frames(1);
  };
  pressView();
  EXPECT_EQ(settings().view(), ViewMode::Cab);
  EXPECT_LT(glm::length(camera->position() - (body.position() + body.up() * 1.55f)), 1.0f);
  EXPECT_GT(glm::dot(camera->forward(), body.forward()), 0.9f);
  pressView();
  EXPECT_EQ(settings().view(), ViewMode::Top);
  EXPECT_GT(camera->position().y, body.position().y + 15);
  EXPECT_LT(camera->forward().y, -0.99f);
  pressView();
  EXPECT_EQ(settings().view(), ViewMode::Orbit);
  pressView();
  EXPECT_EQ(settings().view(), ViewMode::Chase);
  pressView();
  engine.reset();
  registry = ComponentRegistry();
  open("yard", data);
  EXPECT_EQ(settings().view(), ViewMode::Cab) << "the choice outlives the session";
}

TEST_F(PhoneControlsTest, RecoverPutsARolledTractorBackOnItsWheelsAndCostsTimeInALevel) {
  open("level1", freshDataDir("recover"));
  Node& body = *node("Tractor/Body");
  CountDown* clock = nullptr;
  std::vector<Node*> nodes;
  engine->scene().allNodes(nodes);
  for (Node* n : nodes)
    if (auto* c = n->getComponent<CountDown>()) clock = c;
  ASSERT_TRUE(clock);
  body.setRotation(fromEuler(0, 40, 170));  // on its roof, heading 40 degrees
  frames(30);
  const float heading = glm::degrees(std::atan2(body.forward().x, body.forward().z));
  const float before = clock->timeLeft;
  inFrame.push_back([&] { node("Touch Controls")->getComponent<Recover>()->Do(); });
  frames(1);
  EXPECT_GT(body.up().y, 0.99f);
  EXPECT_NEAR(glm::degrees(std::atan2(body.forward().x, body.forward().z)), heading, 1);
  EXPECT_NEAR(clock->timeLeft, before - 10 - 0.02f, 0.05f);
  frames(60);
  EXPECT_GT(body.up().y, 0.95f) << "it stays on its wheels";
}

// Each volume of the settings screen: its "-" and "+" move the matching mixer gain (the master,
// or the sound channel of the engine, the effects or the music) and nothing else, and the new
// level is in the save file for the next session.
TEST_F(PhoneControlsTest, EachVolumeMovesItsOwnGainAndIsKept) {
  struct Row {
    const char* row;
    Volume volume;
    int channel;  // AudioSource channel; -1: the master
  };
  const Row rows[] = {{"Master", Volume::Master, -1},
                      {"Engine", Volume::Engine, 1},
                      {"Effects", Volume::Effects, 0},
                      {"Music", Volume::Music, 2}};
  auto gain = [&](int channel) {
    const AudioSystem& audio = engine->service<AudioSystem>();
    return channel < 0 ? audio.masterVolume() : audio.channelVolume(channel);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const std::string data = freshDataDir(std::string("volume-") + r.row);
    open("giris", data);
    node("Settings")->getComponent<SettingsPanel>()->Open();
    const std::string at = std::string("Settings/Panel/") + r.row + "/";
    for (int i = 0; i < 3; ++i) node(at + "Down")->getComponent<Button>()->press();
    node(at + "Up")->getComponent<Button>()->press();
    frames(1);
    EXPECT_NEAR(settings().volume(r.volume), 0.8f, 1e-4f);
    EXPECT_NEAR(gain(r.channel), 0.8f, 1e-4f);
    for (const Row& other : rows)
      if (other.channel != r.channel) {
        EXPECT_EQ(gain(other.channel), 1) << other.row;
      }
    EXPECT_EQ(node(at + "Value")->getComponent<Text>()->text, "80 %");

    engine.reset();
    registry = ComponentRegistry();
    open("giris", data);
    EXPECT_NEAR(settings().volume(r.volume), 0.8f, 1e-4f) << "kept in the save file";
    EXPECT_NEAR(gain(r.channel), 0.8f, 1e-4f) << "and applied at the next start";
    engine.reset();
    registry = ComponentRegistry();
  }
}

// The TRACTOR button stands only where there are two tractors, and hands over as Tab does.
TEST_F(PhoneControlsTest, TheHandOverButtonShowsWithTwoTractorsAndHandsOver) {
  open("yard", freshDataDir("no-hand-over"));
  EXPECT_FALSE(node("Touch Controls/Controls/Hand Over")->activeInHierarchy());
  engine.reset();
  registry = ComponentRegistry();
  open("two-tractors", freshDataDir("hand-over"));
  Node* button = node("Touch Controls/Controls/Hand Over");
  ASSERT_TRUE(button->activeInHierarchy());
  const ChangeofTractor* hand = nullptr;
  std::vector<Node*> nodes;
  engine->scene().allNodes(nodes);
  for (Node* n : nodes)
    if (auto* c = n->getComponent<ChangeofTractor>()) hand = c;
  ASSERT_TRUE(hand);
  auto tap = [&](Button* b) {
    inFrame.push_back([b] { b->press(); });
    frames(1);
    inFrame.push_back([b] { b->release(); });
    frames(1);
  };
  tap(node("Touch Controls/Controls/Engine")->getComponent<Button>());
  frames(60);  // tractor A runs: now it may hand over
  tap(button->getComponent<Button>());
  frames(75);
  EXPECT_FALSE(hand->aIsCurrent()) << "tractor B is driven now";
}

// The screens checked for overlaps: every scene with the touch controls. Three name the
// readouts to look for beside the common ones: level1, and two career levels whose HUD adds the
// goal, hint, counter, notice and map, and whose machines fill the joint selector (the crane) or
// every hydraulics slot (the loader's forks).
struct LevelScreen {
  std::string scene;                  // scene to open
  std::vector<std::string> readouts;  // the level's own readouts beside the common ones
  friend void PrintTo(const LevelScreen& c, std::ostream* os) { *os << c.scene; }
};

const std::vector<std::string> kCareerHud = {"HUD/Canvas/Goal Back",    "HUD/Canvas/Hint",
                                             "HUD/Canvas/Counter Back", "HUD/Canvas/Fine",
                                             "HUD/Canvas/Map",          "HUD/Canvas/Distance"};
const std::vector<LevelScreen> kLevelScreens = {{"level1", {"Hints/Mission Hint"}},
                                                {"career11", kCareerHud},
                                                {"career12", kCareerHud},
                                                {"level2", {}},
                                                {"level3", {}},
                                                {"career01", {}},
                                                {"career02", {}},
                                                {"career03", {}},
                                                {"career04", {}},
                                                {"career05", {}},
                                                {"career06", {}},
                                                {"career07", {}},
                                                {"career09", {}},
                                                {"career10", {}},
                                                {"serbest", {}},
                                                {"yard", {}},
                                                {"two-tractors", {}}};

class LevelScreenTest : public PhoneControlsTest,
                        public ::testing::WithParamInterface<LevelScreen> {};

bool underAButton(const Node& n) {
  for (const Node* up = &n; up; up = up->parent())
    if (up->getComponent<Button>()) return true;
  return false;
}

bool shown(const UiElement* e) {
  return e && e->enabled() && e->node().activeInHierarchy() && e->canvas();
}

// The level's screen on phones and the desktop, either hand, at 100 and 150 % text, with every
// hydraulics slot and the joint selector showing (the fullest set a machine brings): no button
// overlaps another button, a readout or any text on the screen (the reversing assist may cover
// the clock and the goal while it shows, never a button), every one lies inside the safe area,
// and every button is at least 48 dp (96 canvas units) square.
TEST_P(LevelScreenTest, TheControlsOfALevelNeverOverlapOnAnyScreen) {
  const LevelScreen& level = GetParam();
  open(level.scene, freshDataDir("layout-" + level.scene));
  const std::string touch = "Touch Controls/Controls/";
  for (int i = 1; i <= 8; ++i)
    node(touch + "Hydraulics/Slot " + std::to_string(i))->setActive(true);
  node(touch + "Hydraulics/Joints")->setActive(true);
  std::vector<std::string> readouts = {"Canvas/Timer"};
  for (const char* r :
       {"Engine", "Boost", "Brake", "Rev Dial", "Mode/Nothing Fitted", "Mode/Lift Rear"})
    readouts.push_back(std::string("Tractor/Cockpit/") + r);
  readouts.push_back("Dashboard/Speedometer A");
  readouts.push_back("Dashboard/Speedometer B");
  if (level.readouts.empty())  // the free scenes have no clock, the two tractors their own names
    std::erase_if(readouts, [&](const std::string& path) { return !node(path); });
  readouts.insert(readouts.end(), level.readouts.begin(), level.readouts.end());
  for (const std::string& path : readouts) ASSERT_TRUE(node(path)) << path;
  const UiElement* assist = node("Touch Controls/Assist")->getComponent<UiElement>();

  auto onScreen = [&](const UiElement& e) {
    const CanvasFit fit = e.canvas()->fit();
    const Rect r = e.rect();
    const Vec2 a = fit.toScreen(r.min), b = fit.toScreen(r.max());
    return Rect{glm::min(a, b), glm::abs(b - a)};
  };
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max().x - 0.5f && b.min.x < a.max().x - 0.5f && a.min.y < b.max().y - 0.5f &&
           b.min.y < a.max().y - 0.5f;
  };
  auto name = [](const UiElement* e) { return e->node().path(); };
  // The last is a phone with a notch: its safe area leaves 60 pixels at either end.
  const Rect screens[] = {Rect{{0, 0}, {1280, 720}}, Rect{{0, 0}, {800, 360}},
                          Rect{{0, 0}, {2400, 1080}}, Rect{{60, 0}, {2280, 1080}}};
  for (const Rect& safe : screens)
    for (const bool leftHanded : {false, true})
      for (const int text : {100, 150}) {
        SCOPED_TRACE(std::to_string(int(safe.size.x)) + " x " + std::to_string(int(safe.size.y)) +
                     (leftHanded ? " left-handed" : "") + " text " + std::to_string(text));
        engine->service<RenderWorld>().safeArea = safe;
        settings().setLeftHanded(leftHanded);
        settings().setTextPercent(text);
        frames(1);
        // What shows now: the buttons (their faces), and every text that is no button's label.
        std::vector<Button*> allButtons;
        std::vector<Text*> texts;
        for (Node* root : engine->scene().roots()) {
          root->getComponentsInChildren(allButtons);
          root->getComponentsInChildren(texts);
        }
        std::vector<const UiElement*> buttons, others;
        for (const Button* b : allButtons)
          if (const auto* face = b->node().getComponent<UiElement>(); b->enabled() && shown(face))
            buttons.push_back(face);
        for (const Text* t : texts)
          if (shown(t) && !t->text.empty() && !underAButton(t->node())) others.push_back(t);
        for (const std::string& path : readouts)
          if (const auto* e = node(path)->getComponent<UiElement>(); shown(e)) others.push_back(e);
        ASSERT_GT(buttons.size(), 20u);
        for (size_t i = 0; i < buttons.size(); ++i) {
          const Rect r = onScreen(*buttons[i]);
          EXPECT_TRUE(r.min.x >= safe.min.x - 0.5f && r.min.y >= safe.min.y - 0.5f &&
                      r.max().x <= safe.max().x + 0.5f && r.max().y <= safe.max().y + 0.5f)
              << name(buttons[i]) << " leaves the safe area";
          EXPECT_GE(std::min(buttons[i]->size.x, buttons[i]->size.y), 96)
              << name(buttons[i]) << " is under 48 dp";
          for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlap(r, onScreen(*buttons[j])))
                << name(buttons[i]) << " / " << name(buttons[j]);
          for (const UiElement* other : others)
            EXPECT_FALSE(overlap(r, onScreen(*other))) << name(buttons[i]) << " / " << name(other);
          EXPECT_FALSE(overlap(r, onScreen(*assist))) << name(buttons[i]) << " / the assist";
        }
        for (size_t i = 0; i < readouts.size(); ++i)
          for (size_t j = i + 1; j < readouts.size(); ++j) {
            const UiElement* a = node(readouts[i])->getComponent<UiElement>();
            const UiElement* b = node(readouts[j])->getComponent<UiElement>();
            EXPECT_FALSE(overlap(onScreen(*a), onScreen(*b)))
                << readouts[i] << " / " << readouts[j];
          }
      }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreenTest, ::testing::ValuesIn(kLevelScreens),
                         [](const auto& level) {
                           std::string name = level.param.scene;
                           std::erase(name, '-');
                           return name;
                         });

// The cab and top views keep out of buildings and the ground as the chase view does: under a
// roof the top view comes below it, and a tractor on its roof keeps the cab view above ground.
TEST_F(PhoneControlsTest, CabAndTopViewsKeepOutOfRoofsAndTheGround) {
  open("yard", freshDataDir("guard"));
  Node& body = *node("Tractor/Body");
  Node* camera = node("Orbit Camera");
  ASSERT_TRUE(camera);
  Node& roof = engine->scene().createNode("Roof");
  roof.setPosition(body.position() + Vec3(0, 8, 0));
  roof.addComponent<BoxCollider>().size = Vec3(20, 0.4f, 20);
  settings().setView(ViewMode::Top);
  frames(3);
  EXPECT_LT(camera->position().y, roof.position().y - 0.2f) << "under the roof, not on it";
  EXPECT_GT(camera->position().y, body.position().y + 1);

  settings().setView(ViewMode::Cab);
  body.setRotation(fromEuler(0, 0, 180));  // on its roof: the seat is in the ground
  frames(2);
  RaycastHit hit;
  ASSERT_TRUE(engine->scene().system<PhysicsWorld>().raycast(camera->position() + Vec3(0, 30, 0),
                                                             Vec3(0, -1, 0), 60, hit));
  EXPECT_GT(camera->position().y, hit.point.y + 0.3f) << "the cab view stays above ground";
}

// The trailer's path when reversing: held straight it follows straight; with the wheel turned
// the hitch folds, and a warning comes before it folds past the jackknife.
TEST(ReversingPrediction, StraightStaysStraightAndTurningFoldsTheHitch) {
  const TrailerPath straight = predictReversing(0, 0, 2.4f, 1.2f, 3.5f, 12);
  ASSERT_EQ(straight.axle.size(), 12u);
  EXPECT_LT(straight.worstHitchAngle, 0.01f);
  EXPECT_NEAR(straight.axle.back().x, 0, 1e-3f);
  EXPECT_LT(straight.axle.back().y, -12);
  const TrailerPath turning = predictReversing(0, 30, 2.4f, 1.2f, 3.5f, 12);
  EXPECT_GT(turning.worstHitchAngle, 60) << "a full lock reversing folds the trailer";
  const TrailerPath gentle = predictReversing(0, 3, 2.4f, 1.2f, 3.5f, 4);
  EXPECT_LT(gentle.worstHitchAngle, 20);
}

}  // namespace
