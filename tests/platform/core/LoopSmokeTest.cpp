/*
 * Runs an engine over one node by hand, checking that component steps fire once per frame and that
 * a sequence's waits end on the expected frames.
 */
#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {
struct Counter : Component {
  int starts = 0, physics = 0, frames = 0, lates = 0;
  std::vector<double> resumed;
  void start() override { ++starts; }
  void physicsStep() override { ++physics; }
  void frameStep() override { ++frames; }
  void lateStep() override { ++lates; }
  Sequence waitTwice() {
    co_await waitSeconds(0.1f);
    resumed.push_back(scene().time().time());
    co_await nextFrame();
    resumed.push_back(scene().time().time());
  }
};
}  // namespace

TEST(LoopSmoke, StepsAndSequencesRun) {
  ComponentRegistry reg;
  Engine engine(reg);
  Node& n = engine.scene().createNode("A");
  auto& c = n.addComponent<Counter>();
  EXPECT_EQ(stepsOf<Counter>(), kStepPhysics | kStepFrame | kStepLate);
  for (int i = 0; i < 10; ++i) engine.runFrame(0.02f);
  EXPECT_EQ(c.starts, 1);
  EXPECT_EQ(c.physics, 10);
  EXPECT_EQ(c.frames, 10);
  // The first ten frames bring the clock to 0.2, so the 0.1 second wait ends at 0.3 and the next
  // frame, 0.02 later, gives 0.32.
  engine.scene().sequences().start(c, c.waitTwice());
  for (int i = 0; i < 10; ++i) engine.runFrame(0.02f);
  ASSERT_EQ(c.resumed.size(), 2u);
  EXPECT_NEAR(c.resumed[0], 0.3, 1e-6);
  EXPECT_NEAR(c.resumed[1], 0.32, 1e-6);
  n.setActive(false);
  engine.runFrame(0.02f);
  // Still 10 + 10: the frame run after the node was switched off must not add a 21st.
  EXPECT_EQ(c.frames, 20);
  EXPECT_EQ(n.findPath(""), &n);
}
