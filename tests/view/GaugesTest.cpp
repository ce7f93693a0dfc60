// The speed gauges: where each needle points for a speed, which needle the class-wide calls
// reach, and that the registration ends with its gauge.

#include "ViewFixture.h"
#include "platform/scene/Node.h"
#include "view/SpeedTractor.h"
#include "view/SpeedTractorB.h"

namespace furrow::test {
namespace {

class Gauges : public ViewTest {
 protected:
  Gauges() {
    needleA.addComponent<SpeedTractor>();
    needleB.addComponent<SpeedTractorB>();
    run();  // the gauges register in their start step
  }
  Node& needleA = node("Needle A");
  Node& needleB = node("Needle B");
};

struct NeedleCase {
  float speed;
  float angleA;  // ShowSpeed(speed, 0, 29)
  float angleB;  // ShowSpeedB(speed, 0, 18)
};

TEST_F(Gauges, NeedleAngleFollowsSpeedAndStopsAtTheScaleEnds) {
  const NeedleCase cases[] = {
      {0, 67.7f, -64.32f},      {14.5f, 22.2f, 20.279444f},  // halfway on A
      {9, 39.458621f, -11.81f}, {29, -23.3f, 40.7f},
      {100, -23.3f, 40.7f},     {-5, 67.7f, -64.32f},  // below the scale: the low end
  };
  for (const NeedleCase& c : cases) {
    SCOPED_TRACE(c.speed);
    SpeedTractor::ShowSpeed(c.speed, 0, 29);
    SpeedTractorB::ShowSpeedB(c.speed, 0, 18);
    EXPECT_TRUE(sameRotation(needleA.rotation(), fromEuler(0, 0, c.angleA)));
    EXPECT_TRUE(sameRotation(needleB.rotation(), fromEuler(0, 0, c.angleB)));
  }
}

TEST_F(Gauges, AScaleWithoutWidthKeepsTheNeedleAtTheLowEnd) {
  SpeedTractor::ShowSpeed(10, 5, 5);
  EXPECT_TRUE(sameRotation(needleA.rotation(), fromEuler(0, 0, 67.7f)));
}

TEST_F(Gauges, TheNeedleGetsItsWorldRotationUnderATurnedDial) {
  Node& dial = node("Dial");
  dial.setEulerAngles({0, 0, 30});
  needleA.setParent(&dial);
  SpeedTractor::ShowSpeed(0, 0, 29);
  EXPECT_TRUE(sameRotation(needleA.rotation(), fromEuler(0, 0, 67.7f)));
}

TEST_F(Gauges, TheGaugeThatStartsLastIsTheOneDriven) {
  Node& second = node("Second Needle A");
  second.addComponent<SpeedTractor>();
  run();
  SpeedTractor::ShowSpeed(29, 0, 29);
  EXPECT_TRUE(sameRotation(second.rotation(), fromEuler(0, 0, -23.3f)));
  EXPECT_TRUE(sameRotation(needleA.rotation(), identityQuat()));
}

TEST_F(Gauges, ADestroyedGaugeUnregistersAndLaterCallsDoNothing) {
  scene().destroy(needleA);
  run();
  EXPECT_EQ(SpeedTractor::registered(), nullptr);
  EXPECT_NE(SpeedTractorB::registered(), nullptr);
  SpeedTractor::ShowSpeed(10, 0, 29);  // nothing to turn, and no crash

  engine.resetScene();  // B's gauge goes with its scene
  EXPECT_EQ(SpeedTractorB::registered(), nullptr);
  SpeedTractorB::ShowSpeedB(10, 0, 18);
}

TEST_F(Gauges, DestroyingAGaugeThatIsNotRegisteredKeepsTheRegisteredOne) {
  Node& second = node("Second Needle A");
  auto& later = second.addComponent<SpeedTractor>();
  run();
  scene().destroy(needleA);
  run();
  EXPECT_EQ(SpeedTractor::registered(), &later);
}

TEST(GaugesWithoutScene, CallsBeforeAnyGaugeStartsDoNothing) {
  EXPECT_EQ(SpeedTractor::registered(), nullptr);
  SpeedTractor::ShowSpeed(10, 0, 29);
  SpeedTractorB::ShowSpeedB(10, 0, 18);
}

}  // namespace
}  // namespace furrow::test
