// Timed sequences: when they run, when their waits end, and stopping them from every side,
// including from inside themselves.

#include "EngineFixture.h"

using namespace furrow;
using namespace furrow::test;

namespace {

Sequence noteWaitNote(Recorder& r, float seconds) {
  r.note("before");
  co_await waitSeconds(seconds);
  r.note("after");
}

Sequence twoWaits(Recorder& r) {
  co_await waitSeconds(0.8f);
  r.note("first");
  co_await waitSeconds(0.8f);
  r.note("second");
}

Sequence nextFrameTwice(Recorder& r) {
  co_await nextFrame();
  r.note("one");
  co_await nextFrame();
  r.note("two");
}

Sequence inner(Recorder& r) {
  r.note("inner-begin");
  co_await nextFrame();
  r.note("inner-end");
}

Sequence outer(Recorder& r) {
  r.note("outer-begin");
  r.scene().sequences().start(r, inner(r));
  r.note("outer-after-start");
  co_await nextFrame();
  r.note("outer-end");
}

// Stops every sequence of its owner, itself included. Code after the call runs on to the next
// wait, as after any other call; the sequence never resumes from there.
Sequence stopsItself(Recorder& r) {
  co_await nextFrame();
  r.scene().sequences().stopAll(r);
  r.note("stopped");
  co_await nextFrame();
  r.note("never");
}

Sequence stopsOwner(Recorder& r) {
  r.note("stopper");
  r.scene().sequences().stopAll(r);
  co_return;
}

// Starts a sequence that stops its owner while this one is still running inside start().
Sequence startsAStopper(Recorder& r, bool waitFirst) {
  if (waitFirst) co_await nextFrame();
  r.scene().sequences().start(r, stopsOwner(r));
  r.note("after-stopper");
  co_await nextFrame();
  r.note("never");
}

Sequence hidesOwnNode(Recorder& r) {
  co_await nextFrame();
  r.node().setActive(false);
  r.note("hidden");
  co_await nextFrame();
  r.note("never");
}

Sequence destroysOwner(Recorder& r) {
  co_await nextFrame();
  r.scene().destroy(r);
  r.note("destroying");
  co_await waitSeconds(0.1f);
  r.note("never");
}

}  // namespace

TEST_F(EngineFixture, StartingRunsAtOnceUpToTheFirstWait) {
  Recorder& r = recorder("R");
  runFrames(2);
  events.clear();
  scene().sequences().start(r, noteWaitNote(r, 0.1f));
  EXPECT_EQ(events, (Events{"R.before@2"}));  // inside the call, before any frame runs
  EXPECT_EQ(scene().sequences().countOf(r), 1u);
  runFrames(5);
  EXPECT_EQ(count("R.after"), 1);
  EXPECT_EQ(scene().sequences().countOf(r), 0u);  // a finished sequence is gone
}

TEST_F(EngineFixture, WaitSecondsResumesInTheExactFrame) {
  const struct {
    int startAfter;
    float dt, seconds;
    int framesLater;
  } cases[] = {
      {0, 0.02f, 0.8f, 40}, {5, 0.02f, 0.8f, 40},  {5000, 0.02f, 0.8f, 40},
      {3, 0.01f, 0.05f, 5}, {0, 1.0f / 60, 1, 60}, {10, 0.05f, 0.1f, 2},
      {0, 0.05f, 0.01f, 1}, {0, 0.02f, 0, 1},      {0, 0.1f, 0.3f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "start after " << c.startAfter << " frames of " << c.dt
                                    << " s, wait " << c.seconds << " s");
    Engine e(registry);
    Events log;
    Recorder& r = e.scene().createNode("R").addComponent<Recorder>(log, "R");
    for (int i = 0; i < c.startAfter; ++i) e.runFrame(c.dt);
    e.scene().sequences().start(r, noteWaitNote(r, c.seconds));
    for (int i = 0; i < c.framesLater + 3; ++i) e.runFrame(c.dt);
    std::string want = "R.after@" + std::to_string(c.startAfter + c.framesLater);
    EXPECT_EQ(std::count(log.begin(), log.end(), want), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.starts_with("R.after"); }),
              1);
  }
}

TEST_F(EngineFixture, WaitsStartedInsideTheFrameCountFromThatFrame) {
  Recorder& r = recorder("R");
  r.onFrame = [](Recorder& self) {
    if (self.scene().time().frameCount() == 5) self.scene().sequences().start(self, twoWaits(self));
  };
  runFrames(100);
  // Started in frame 5's frame step; the second wait begins when the first ends, in frame 45.
  EXPECT_EQ(count("R.first"), 1);
  EXPECT_EQ(eventsOf(45)[2], "R.first@45");
  EXPECT_EQ(eventsOf(85)[2], "R.second@85");
}

TEST_F(EngineFixture, NextFrameResumesInTheFollowingFrame) {
  Recorder& r = recorder("R");
  runFrames(3);
  scene().sequences().start(r, nextFrameTwice(r));
  r.onFrame = [](Recorder& self) {
    if (self.scene().time().frameCount() == 4)
      self.scene().sequences().start(self, nextFrameTwice(self));
  };
  runFrames(4);
  EXPECT_EQ(eventsOf(4), (Events{"R.physics@4", "R.frame@4", "R.one@4", "R.late@4"}));
  EXPECT_EQ(eventsOf(5), (Events{"R.physics@5", "R.frame@5", "R.two@5", "R.one@5", "R.late@5"}));
  EXPECT_EQ(eventsOf(6), (Events{"R.physics@6", "R.frame@6", "R.two@6", "R.late@6"}));
}

TEST_F(EngineFixture, ASequenceCanStartAnother) {
  Recorder& r = recorder("R");
  runFrames(1);
  events.clear();
  scene().sequences().start(r, outer(r));
  EXPECT_EQ(events, (Events{"R.outer-begin@1", "R.inner-begin@1", "R.outer-after-start@1"}));
  EXPECT_EQ(scene().sequences().countOf(r), 2u);
  runFrames(1);
  EXPECT_EQ(count("R.outer-end"), 1);
  EXPECT_EQ(count("R.inner-end"), 1);
  EXPECT_EQ(scene().sequences().size(), 0u);
}

TEST_F(EngineFixture, ASequenceStopsItsOwnersSequencesFromInside) {
  Recorder& r = recorder("R");
  Recorder& other = recorder("Other");
  scene().sequences().start(r, stopsItself(r));
  scene().sequences().start(r, r.everyFrame("tick"));
  scene().sequences().start(other, other.everyFrame("tock"));  // after them in the list
  runFrames(3);
  EXPECT_EQ(count("R.stopped"), 1);
  EXPECT_EQ(count("R.never"), 0);
  EXPECT_EQ(count("R.tick"), 1);      // only the run at start; stopped before frame 1 reached it
  EXPECT_EQ(count("Other.tock"), 4);  // another owner's sequence still resumed every frame
  EXPECT_EQ(scene().sequences().countOf(r), 0u);
  EXPECT_EQ(scene().sequences().countOf(other), 1u);
}

// The stopper is started from inside another sequence of the same owner, which is therefore
// still running (inside start()) when everything of the owner is stopped.
TEST_F(EngineFixture, ANestedSequenceStopsTheOneThatStartedIt) {
  for (bool waitFirst : {false, true}) {
    SCOPED_TRACE(waitFirst ? "from the sequence phase" : "from a start call");
    events.clear();
    Recorder& r = recorder("R");
    scene().sequences().start(r, r.everyFrame("tick"));
    scene().sequences().start(r, startsAStopper(r, waitFirst));
    runFrames(3);
    EXPECT_EQ(count("R.stopper"), 1);
    EXPECT_EQ(count("R.after-stopper"), 1);
    EXPECT_EQ(count("R.never"), 0);
    EXPECT_EQ(scene().sequences().countOf(r), 0u);
    scene().destroy(r.node());
    runFrames(1);
  }
}

TEST_F(EngineFixture, ASequenceThatHidesItsOwnNodeEnds) {
  Recorder& r = recorder("R");
  scene().sequences().start(r, hidesOwnNode(r));
  runFrames(3);
  EXPECT_EQ(count("R.hidden"), 1);
  EXPECT_EQ(count("R.never"), 0);
  EXPECT_EQ(scene().sequences().size(), 0u);
}

TEST_F(EngineFixture, ADestroyedComponentsSequencesAreGone) {
  Recorder& r = recorder("R");
  scene().sequences().start(r, destroysOwner(r));
  scene().sequences().start(r, r.waitThenNote(0.1f, "late-wait"));
  runFrames(20);
  EXPECT_EQ(count("R.destroying"), 1);
  EXPECT_EQ(count("R.never"), 0);
  EXPECT_EQ(count("R.late-wait"), 0);
  EXPECT_EQ(scene().sequences().size(), 0u);
  EXPECT_TRUE(scene().roots()[0]->components().empty());

  // Waiting sequences of a scene that is replaced go with it.
  Recorder& s = recorder("S");
  scene().sequences().start(s, s.waitThenNote(1, "never"));
  engine.resetScene();
  runFrames(60);
  EXPECT_EQ(count("S.never"), 0);
}

TEST_F(EngineFixture, SeveralSequencesOfOneOwner) {
  Recorder& r = recorder("R");
  auto& seqs = scene().sequences();
  seqs.start(r, r.waitThenNote(0.1f, "a"));
  seqs.start(r, r.waitThenNote(0.3f, "c"));
  seqs.start(r, r.waitThenNote(0.2f, "b"));
  EXPECT_EQ(seqs.countOf(r), 3u);
  runFrames(5);
  EXPECT_EQ(seqs.countOf(r), 2u);
  runFrames(5);
  EXPECT_EQ(seqs.countOf(r), 1u);
  runFrames(5);
  EXPECT_EQ(seqs.countOf(r), 0u);
  EXPECT_EQ(count("R.a"), 1);
  EXPECT_EQ(eventsOf(5)[2], "R.a@5");
  EXPECT_EQ(eventsOf(10)[2], "R.b@10");
  EXPECT_EQ(eventsOf(15)[2], "R.c@15");

  // Stopped from outside, as a public operation would: none of them resumes.
  seqs.start(r, r.waitThenNote(0.1f, "x"));
  seqs.start(r, r.everyFrame("y"));
  seqs.stopAll(r);
  runFrames(10);
  EXPECT_EQ(count("R.x"), 0);
  EXPECT_EQ(count("R.y"), 1);
}
