// Handing over between two tractors with Tab, on a scene built in code: two real controllers,
// their cameras, dashboards and implements. Times are measured in game time from the Tab press,
// to the frame in which each change is first seen.

#include <functional>

#include "ViewFixture.h"
#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "implements/Trailer.h"
#include "implements/Trailer_5.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "switching/ChangeofTractor.h"
#include "tractor/Tractor_01.h"
#include "view/CameraTractor.h"

namespace furrow::test {
namespace {

constexpr Key kEngineKey = Key::E;

struct TractorSet {
  Node* root;
  Tractor_01* controller;
  Camera* camera;
  CameraTractor* orbit;
  Node* canvas;
  std::vector<Component*> implements;  // backhoe, shovel, implement, two tipping trailers
};

class Switching : public ViewTest {
 protected:
  Switching() {
    a = makeTractor("A", true);
    b = makeTractor("B", false);
    ChangeofTractor& s = switcher;
    s.Tractor_A = a.root;
    s.Tractor_B = b.root;
    s.Canvas_Tractor_A = a.canvas;
    s.Canvas_Tractor_B = b.canvas;
    s.CamTractor_A = a.camera;
    s.CamTractor_B = b.camera;
    s.TR_A = a.controller;
    Node** slotsA[] = {&s.Loader_Back_Tractor_A, &s.Shovel_For_Tractor_A, &s.Trailer_1_Tractor_A,
                       &s.Trailer_2_Tractor_A, &s.Trailer_3_Tractor_A};
    Node** slotsB[] = {&s.Loader_Back_Tractor_B, &s.Shovel_For_Tractor_B, &s.Trailer_1_Tractor_B,
                       &s.Trailer_2_Tractor_B, &s.Trailer_3_Tractor_B};
    for (int i = 0; i < 5; ++i) {
      *slotsA[i] = &a.implements[i]->node();
      *slotsB[i] = &b.implements[i]->node();
    }
    run();
  }

  TractorSet makeTractor(const std::string& name, bool current) {
    TractorSet t;
    t.root = &node("Tractor " + name);
    t.controller = &t.root->addComponent<Tractor_01>();
    t.controller->engineSwitch.startTractor = kEngineKey;
    t.controller->setEnabled(current);
    Node& cam = node("Camera " + name);
    t.camera = &cam.addComponent<Camera>();
    t.camera->setEnabled(current);
    t.orbit = &cam.addComponent<CameraTractor>();
    t.orbit->target_Car = t.root;
    t.canvas = &node("Canvas " + name);
    t.canvas->setActive(current);
    auto add = [&](auto tag, const char* part) {
      using T = typename decltype(tag)::type;
      T& c = node(name + " " + part).addComponent<T>();
      c.setEnabled(current);
      t.implements.push_back(&c);
    };
    add(std::type_identity<LoaderBack>{}, "backhoe");
    add(std::type_identity<Shovel>{}, "shovel");
    add(std::type_identity<Trailer_5>{}, "implement");
    add(std::type_identity<Trailer>{}, "trailer 2");
    add(std::type_identity<Trailer>{}, "trailer 3");
    return t;
  }

  static bool running(const TractorSet& t) { return !t.controller->engineSwitch.STT; }
  void tap(Key k) {
    input.hold({k});
    run();
    input.hold({});
  }
  // Frames are run until `seen` holds; the game time it took, or -1 after three seconds.
  double timeUntil(const std::function<bool()>& seen) {
    const double from = engine.time().time();
    for (int i = 0; i < 30 && !seen(); ++i) run();
    return seen() ? engine.time().time() - from : -1;
  }
  void expectImplementsOn(const TractorSet& t, bool on) {
    for (Component* c : t.implements) EXPECT_EQ(c->enabled(), on) << c->node().name();
  }
  // From A running, pressing Tab and waiting until the hand-over is over.
  void switchToB() {
    tap(kEngineKey);
    ASSERT_TRUE(running(a));
    tap(Key::Tab);
    ASSERT_GT(timeUntil([&] { return !switcher.switching(); }), 0);
  }

  TractorSet a, b;
  ChangeofTractor& switcher = node("Switch").addComponent<ChangeofTractor>();
};

TEST_F(Switching, TabDoesNothingWhileTractorAIsCurrentAndItsEngineIsOff) {
  tap(Key::Tab);
  run(12);
  EXPECT_TRUE(switcher.aIsCurrent());
  EXPECT_TRUE(a.camera->enabled());
  EXPECT_FALSE(b.camera->enabled());
  EXPECT_TRUE(a.canvas->activeSelf());
  expectImplementsOn(a, true);
  expectImplementsOn(b, false);
}

TEST_F(Switching, AHandOverChangesTheViewAtOnceAndTheEnginesInSteps) {
  tap(kEngineKey);
  ASSERT_TRUE(running(a));
  b.orbit->distance = 11;
  tap(Key::Tab);
  // At once: the view, the implements and A's engine.
  EXPECT_FALSE(switcher.aIsCurrent());
  EXPECT_FALSE(a.camera->enabled());
  EXPECT_TRUE(b.camera->enabled());
  EXPECT_FLOAT_EQ(b.orbit->distance, 6);
  expectImplementsOn(a, false);
  expectImplementsOn(b, true);
  EXPECT_FALSE(running(a));
  EXPECT_FALSE(a.controller->engineSwitch.startT);
  EXPECT_TRUE(a.canvas->activeSelf());
  // After 0.5 s the dashboards and A's controller, after 0.8 s B's controller, at 0.9 s its
  // engine (times from the press, within a frame).
  EXPECT_NEAR(timeUntil([&] { return b.canvas->activeSelf(); }), 0.5, 0.5 * kDt);
  EXPECT_FALSE(a.canvas->activeSelf());
  EXPECT_FALSE(a.controller->enabled());
  EXPECT_TRUE(a.controller->engineSwitch.startT);
  EXPECT_FALSE(b.controller->enabled());
  EXPECT_NEAR(timeUntil([&] { return b.controller->enabled(); }), 0.3, 0.5 * kDt);
  EXPECT_FALSE(running(b));
  EXPECT_NEAR(timeUntil([&] { return running(b); }), 0.1, 0.5 * kDt);
  EXPECT_FALSE(b.controller->engineSwitch.startT);
  EXPECT_FALSE(switcher.switching());
}

TEST_F(Switching, TabIsRefusedUntilTheHandOverIsOver) {
  tap(kEngineKey);
  tap(Key::Tab);
  run();
  tap(Key::Tab);  // 0.2 s on: A's engine flag still says it runs
  EXPECT_FALSE(switcher.aIsCurrent());
  run(3);
  tap(Key::Tab);  // 0.6 s on: A's flag says off, but the hand-over is still running
  EXPECT_FALSE(switcher.aIsCurrent());
  EXPECT_TRUE(b.camera->enabled());
  EXPECT_FALSE(a.camera->enabled());
  run(5);
  EXPECT_TRUE(running(b));
  EXPECT_FALSE(running(a));
  tap(Key::Tab);  // over: back to A
  EXPECT_TRUE(switcher.aIsCurrent());
}

TEST_F(Switching, SwitchingBackHandsEverythingToAAgain) {
  switchToB();
  a.orbit->distance = 2;
  tap(Key::Tab);
  EXPECT_TRUE(switcher.aIsCurrent());
  EXPECT_TRUE(a.camera->enabled());
  EXPECT_FALSE(b.camera->enabled());
  EXPECT_FLOAT_EQ(a.orbit->distance, 6);
  expectImplementsOn(a, true);
  expectImplementsOn(b, false);
  EXPECT_FALSE(running(b));
  EXPECT_GT(timeUntil([&] { return !switcher.switching(); }), 0);
  EXPECT_TRUE(a.canvas->activeSelf());
  EXPECT_FALSE(b.canvas->activeSelf());
  EXPECT_TRUE(a.controller->enabled());
  EXPECT_FALSE(b.controller->enabled());
  EXPECT_TRUE(running(a));
  EXPECT_FALSE(a.controller->engineSwitch.startT);
  EXPECT_TRUE(b.controller->engineSwitch.startT);
}

// The player stops B's engine and switches back: B stays off (a plain toggle would start it and
// leave it running behind a switched-off controller), and the next switch starts it properly.
TEST_F(Switching, AnEngineThePlayerStoppedStaysOffThroughTheHandOvers) {
  switchToB();
  tap(kEngineKey);  // B's own engine key: B stops
  ASSERT_FALSE(running(b));
  ASSERT_TRUE(b.controller->engineSwitch.startT);
  tap(Key::Tab);
  timeUntil([&] { return !switcher.switching(); });
  EXPECT_FALSE(running(b));
  EXPECT_TRUE(b.controller->engineSwitch.startT);
  EXPECT_TRUE(running(a));
  tap(Key::Tab);
  timeUntil([&] { return !switcher.switching(); });
  EXPECT_FALSE(running(a));
  EXPECT_TRUE(running(b));
  EXPECT_FALSE(b.controller->engineSwitch.startT);
}

}  // namespace
}  // namespace furrow::test
