// The frame loop's contract, read off one event list: the order of the phases within a frame,
// when start steps run, what switching off and deactivating stop, and the fixed-step clock.

#include <algorithm>
#include <numeric>

#include "EngineFixture.h"

using namespace furrow;
using namespace furrow::test;

TEST_F(EngineFixture, PhasesRunInTheDocumentedOrder) {
  auto& world = scene().system<RecordingSystem>();
  world.events = &events;
  Recorder& a = recorder("A");
  recorder("B");
  a.onStart = [](Recorder& self) { self.scene().sequences().start(self, self.everyFrame("seq")); };
  runFrames(2, 0.04f);  // two physics steps a frame

  EXPECT_EQ(eventsOf(0), (Events{"A.awake@0", "A.enable@0", "B.awake@0", "B.enable@0"}));
  // Starts before the first physics step; each fixed step runs the components, then the world;
  // the sequence started in A's start step ran at once, then resumes after the frame steps.
  EXPECT_EQ(eventsOf(1), (Events{"A.start@1", "A.seq@1", "B.start@1", "A.physics@1", "B.physics@1",
                                 "world@1", "A.physics@1", "B.physics@1", "world@1", "A.frame@1",
                                 "B.frame@1", "A.late@1", "B.late@1"}));
  EXPECT_EQ(eventsOf(2),
            (Events{"A.physics@2", "B.physics@2", "world@2", "A.physics@2", "B.physics@2",
                    "world@2", "A.frame@2", "B.frame@2", "A.seq@2", "A.late@2", "B.late@2"}));
}

TEST_F(EngineFixture, AwakeRunsForEveryLoadedComponentBeforeAnyStart) {
  scene().beginLoading();
  recorder("A");
  recorder("B");
  EXPECT_TRUE(events.empty());  // nothing runs while fields are still being applied
  scene().finishLoading();
  runFrames(1);
  EXPECT_EQ(events, (Events{"A.awake@0", "B.awake@0", "A.enable@0", "B.enable@0", "A.start@1",
                            "B.start@1", "A.physics@1", "B.physics@1", "A.frame@1", "B.frame@1",
                            "A.late@1", "B.late@1"}));
}

TEST_F(EngineFixture, InputOfTheFrameIsSeenByEveryPhysicsStep) {
  input.key(2, Key::Space, true);
  Recorder& r = recorder("R");
  r.onPhysics = [](Recorder& self) {
    const Input& in = self.scene().input();
    self.note(in.getKeyDown(Key::Space) ? "down" : in.getKey(Key::Space) ? "held" : "none");
  };
  runFrames(3, 0.06f);  // three physics steps a frame
  EXPECT_EQ(count("R.down"), 3);
  EXPECT_EQ(eventsOf(2), (Events{"R.physics@2", "R.down@2", "R.physics@2", "R.down@2",
                                 "R.physics@2", "R.down@2", "R.frame@2", "R.late@2"}));
  EXPECT_EQ(count("R.held"), 3);  // frame 3: still held, no longer new
}

TEST_F(EngineFixture, ComponentAddedDuringAFrameStepStartsNextFrame) {
  Recorder& a = recorder("A");
  a.onFrame = [this](Recorder& self) {
    if (self.scene().time().frameCount() == 1) recorder("B");
  };
  runFrames(2);
  EXPECT_EQ(eventsOf(1), (Events{"A.start@1", "A.physics@1", "A.frame@1", "B.awake@1", "B.enable@1",
                                 "A.late@1"}));
  EXPECT_EQ(eventsOf(2), (Events{"B.start@2", "A.physics@2", "B.physics@2", "A.frame@2",
                                 "B.frame@2", "A.late@2", "B.late@2"}));
}

TEST_F(EngineFixture, ComponentAuthoredOffStartsWhenFirstSwitchedOn) {
  scene().beginLoading();
  Recorder& r = recorder("R");
  r.setEnabled(false);
  scene().finishLoading();
  runFrames(3);
  EXPECT_EQ(events, (Events{"R.awake@0"}));
  EXPECT_FALSE(r.started());

  r.setEnabled(true);
  runFrames(1);
  EXPECT_EQ(eventsOf(3), (Events{"R.enable@3"}));
  EXPECT_EQ(eventsOf(4), (Events{"R.start@4", "R.physics@4", "R.frame@4", "R.late@4"}));

  // Switched off and on again: no second start.
  r.setEnabled(false);
  r.setEnabled(true);
  runFrames(1);
  EXPECT_EQ(count("R.start"), 1);
}

TEST_F(EngineFixture, ComponentOnAHiddenNodeStartsWhenTheNodeIsShown) {
  Node& n = node("Hidden");
  n.setActive(false);
  Recorder& r = recorder("R", &n);
  runFrames(2);
  EXPECT_FALSE(r.started());
  n.setActive(true);
  runFrames(1);
  EXPECT_EQ(eventsOf(3), (Events{"R.start@3", "R.physics@3", "R.frame@3", "R.late@3"}));
}

// Hidden components wait outside the start queue; shown in the same frame, in whatever order,
// they start in the order they joined the scene.
TEST_F(EngineFixture, ComponentsShownTogetherStartInJoiningOrder) {
  Node& first = node("First");
  Node& second = node("Second");
  first.setActive(false);
  second.setActive(false);
  recorder("A", &first);
  recorder("B", &second);
  runFrames(2);
  second.setActive(true);
  first.setActive(true);
  runFrames(1);
  EXPECT_EQ(eventsOf(3), (Events{"A.start@3", "B.start@3", "A.physics@3", "B.physics@3",
                                 "A.frame@3", "B.frame@3", "A.late@3", "B.late@3"}));
}

// Whether a component runs is decided at its turn: a step that hides a later one skips it, one
// that shows a started one again runs it in the same pass; a destroyed one leaves the others
// running in their order.
TEST_F(EngineFixture, APassSeesWhatEarlierStepsOfItChanged) {
  Node& nodeB = node("B");
  Node& nodeC = node("C");
  Recorder& a = recorder("A");
  recorder("B", &nodeB);
  recorder("C", &nodeC);
  runFrames(1);
  nodeC.setActive(false);
  a.onFrame = [&](Recorder&) {
    nodeB.setActive(false);
    nodeC.setActive(true);
  };
  runFrames(1);
  EXPECT_EQ(eventsOf(2), (Events{"A.physics@2", "B.physics@2", "A.frame@2", "B.disable@2",
                                 "C.enable@2", "C.frame@2", "A.late@2", "C.late@2"}));
  a.onFrame = nullptr;
  nodeB.setActive(true);
  scene().destroy(a);
  runFrames(2);
  EXPECT_EQ(eventsOf(4), (Events{"B.physics@4", "C.physics@4", "B.frame@4", "C.frame@4", "B.late@4",
                                 "C.late@4"}));
}

TEST_F(EngineFixture, SwitchingOffStopsStepsButNotSequences) {
  Recorder& r = recorder("R");
  runFrames(1);
  r.setEnabled(false);
  // A public operation still acts on a switched-off component, and a sequence it starts runs.
  r.honk();
  scene().sequences().start(r, r.everyFrame("tick"));
  runFrames(2);
  EXPECT_EQ(count("R.frame"), 1);
  EXPECT_EQ(count("R.physics"), 1);
  EXPECT_EQ(count("R.late"), 1);
  EXPECT_EQ(count("R.honk"), 1);
  EXPECT_EQ(count("R.tick"), 3);  // at once, then frames 2 and 3
  EXPECT_EQ(scene().sequences().countOf(r), 1u);
}

TEST_F(EngineFixture, DeactivatingTheNodeStopsStepsAndSequences) {
  Node& n = node("N");
  Recorder& r = recorder("R", &n);
  scene().sequences().start(r, r.everyFrame("tick"));
  runFrames(1);
  n.setActive(false);
  EXPECT_EQ(scene().sequences().countOf(r), 0u);
  runFrames(2);
  EXPECT_EQ(count("R.frame"), 1);
  EXPECT_EQ(count("R.tick"), 2);
  // Shown again, the steps come back but the sequence stays gone.
  n.setActive(true);
  runFrames(1);
  EXPECT_EQ(count("R.frame"), 2);
  EXPECT_EQ(count("R.tick"), 2);
  EXPECT_EQ(count("R.start"), 1);
}

namespace {
struct Nothing : Component {};
struct FrameOnly : Component {
  void frameStep() override {}
};
struct FrameAndLate : FrameOnly {
  void lateStep() override {}
};
struct ContactOnly : Component {
  void onTriggerExit(const Contact&) override {}
};
struct StartOnly : Component {
  void start() override {}
};
}  // namespace

TEST_F(EngineFixture, StepListsHoldOnlyTheStepsATypeHas) {
  static_assert(stepsOf<Nothing>() == 0);
  static_assert(stepsOf<StartOnly>() == 0);
  static_assert(stepsOf<FrameOnly>() == kStepFrame);
  static_assert(stepsOf<FrameAndLate>() == (kStepFrame | kStepLate));
  static_assert(stepsOf<ContactOnly>() == kStepContacts);
  static_assert(stepsOf<Recorder>() == (kStepPhysics | kStepFrame | kStepLate));
  EXPECT_EQ(node("N").addComponent<FrameAndLate>().stepMask(), kStepFrame | kStepLate);
}

// ---------------------------------------------------------------------------------------------
// Time

namespace {
// Counts physics steps per frame and keeps the deltaTime each phase saw.
struct StepCounter : Component {
  int steps = 0;
  std::vector<int> perFrame;
  float physicsDt = -1, frameDt = -1;
  void physicsStep() override {
    ++steps;
    physicsDt = scene().time().deltaTime();
  }
  void frameStep() override {
    perFrame.push_back(steps);
    steps = 0;
    frameDt = scene().time().deltaTime();
  }
};
}  // namespace

TEST_F(EngineFixture, FixedStepsFollowTheAccumulator) {
  const struct {
    float dt;
    int frames;
    int totalSteps;
    int minPerFrame, maxPerFrame;
  } cases[] = {
      {0.01f, 100, 50, 0, 1},       // every other frame
      {0.02f, 100, 100, 1, 1},      // one a frame, no rounding slip
      {0.05f, 100, 250, 2, 3},      // 2, 3, 2, 3 ... exact in the long run
      {1.0f / 60, 600, 500, 0, 1},  // ten seconds at 60 frames a second
      {0.5f, 3, 50, 16, 17},        // frames cut to 1/3 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dt " << c.dt);
    Engine fresh(registry);  // a clock of its own for each case
    auto& counter = fresh.scene().createNode("C").addComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) fresh.runFrame(c.dt);
    int total = 0;
    for (int n : counter.perFrame) {
      EXPECT_GE(n, c.minPerFrame);
      EXPECT_LE(n, c.maxPerFrame);
      total += n;
    }
    EXPECT_EQ(total, c.totalSteps);
  }
}

// A step far too small for the frame cannot hang the loop: the frame runs the most steps it may
// and the time owed beyond them is dropped, not carried into the next frame.
TEST(FixedStepCap, AFrameRunsAtMostTheCapAndDropsTheRest) {
  Time time;
  time.setFixedDeltaTime(1e-9f);
  time.beginFrame(0.3f);
  EXPECT_EQ(time.takeFixedSteps(), Time::kMaxStepsPerFrame);
  time.beginFrame(0.0f);
  EXPECT_EQ(time.takeFixedSteps(), 0);
}

TEST_F(EngineFixture, EveryOtherFrameAtHalfTheFixedStep) {
  auto& counter = node("C").addComponent<StepCounter>();
  runFrames(6, 0.01f);
  EXPECT_EQ(counter.perFrame, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}

TEST_F(EngineFixture, DeltaTimeIsTheFixedStepInsidePhysics) {
  auto& counter = node("C").addComponent<StepCounter>();
  runFrames(2, 0.05f);
  EXPECT_FLOAT_EQ(counter.physicsDt, 0.02f);
  EXPECT_FLOAT_EQ(counter.frameDt, 0.05f);
  EXPECT_FALSE(time().inFixedStep());
  EXPECT_FLOAT_EQ(time().deltaTime(), 0.05f);
}

TEST_F(EngineFixture, TimeScaleStretchesFrameTimePhysicsAndWaits) {
  auto& counter = node("C").addComponent<StepCounter>();
  Recorder& r = recorder("R");

  time().setTimeScale(0);
  scene().sequences().start(r, r.waitThenNote(0.1f, "waited"));
  runFrames(50);
  EXPECT_EQ(std::accumulate(counter.perFrame.begin(), counter.perFrame.end(), 0), 0);
  EXPECT_FLOAT_EQ(counter.frameDt, 0.0f);  // frame steps still run, with no time passing
  EXPECT_EQ(count("R.frame"), 50);
  EXPECT_EQ(count("R.waited"), 0);
  EXPECT_DOUBLE_EQ(time().time(), 0.0);

  // Doubled: 0.1 s of game time after 2.5 real frames, so in the third; two steps per frame.
  time().setTimeScale(2);
  counter.perFrame.clear();
  runFrames(3);
  EXPECT_EQ(counter.perFrame, (std::vector<int>{2, 2, 2}));
  EXPECT_FLOAT_EQ(counter.frameDt, 0.04f);
  EXPECT_FLOAT_EQ(counter.physicsDt, 0.02f);
  Events last = eventsOf(53);
  EXPECT_NE(std::find(last.begin(), last.end(), "R.waited@53"), last.end());
  EXPECT_EQ(count("R.waited"), 1);
}

TEST_F(EngineFixture, LongFramesAreCutToAThirdOfASecond) {
  const struct {
    float realDt, scale, frameTime;
  } cases[] = {{1.0f, 1, 1.0f / 3}, {0.3f, 1, 0.3f}, {5.0f, 2, 2.0f / 3}, {-1.0f, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.realDt);
    time().setTimeScale(c.scale);
    double before = time().time();
    engine.runFrame(c.realDt);
    EXPECT_FLOAT_EQ(time().deltaTime(), c.frameTime);
    EXPECT_NEAR(time().time() - before, c.frameTime, 1e-6);
  }
}
