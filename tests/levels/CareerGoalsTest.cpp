// The career's goal pieces on a real engine: the delivery zone's count, the trailer bay's
// measure, the lesson's steps, the stars from the clock, the map, the job board and the dig site.

#include "levels/DeliveryZone.h"
#include "levels/DigSite.h"
#include "levels/GoalGuide.h"
#include "levels/JobBoard.h"
#include "levels/StarThresholds.h"
#include "levels/TrailerBay.h"
#include "levels/TutorialSteps.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "tests/levels/LevelsFixture.h"
#include "tests/support/HeldKeys.h"

using namespace furrow;

namespace {

// Checks when each career goal counts progress, finishes and shows its result. The fixture tests
// build nodes and components, set their fields and let frames pass, because the pieces watch
// positions, active states, bodies or keys over time. Nodes that a goal reveals start inactive, so
// finding one active means the goal was reached. The rules for stars and map points are static
// functions and are called directly, without a scene.
class CareerGoalsTest : public furrow::testing::LevelsTest {
 protected:
  Node& load(const std::string& name, const char* tag = "load") {
    Node& n = node(name);
    n.setTag(tag);
    return n;
  }
};

TEST_F(CareerGoalsTest, TheZoneCountsWhatIsInsideNowAndFinishesOnceAtTheTarget) {
  Node& finish = node("Finish");
  finish.setActive(false);
  DeliveryZone& zone = node("Zone").addComponent<DeliveryZone>();
  zone.target = 2;
  zone.finish = &finish;
  zone.counter = &node("Counter").addComponent<Text>();
  frames(1);
  Node &a = load("A"), &b = load("B"), &stone = load("Stone", "rock");
  // The trigger callbacks are called by hand, so the test decides the exact order of entries and
  // exits without moving any colliders.
  const auto enter = [&](Node& n) { zone.onTriggerEnter(Contact{&n, nullptr}); };
  const auto leave = [&](Node& n) { zone.onTriggerExit(Contact{&n, nullptr}); };

  enter(a);
  enter(a);  // a second collider of the same load
  enter(stone);
  EXPECT_EQ(zone.count(), 1);
  EXPECT_EQ(zone.counter->text, "Loads: 1/2");
  // One exit is enough to remove the load although it entered twice: loads are counted by node,
  // not by collider contact.
  leave(a);
  EXPECT_EQ(zone.count(), 0) << "pushed out again";
  enter(a);
  enter(b);
  EXPECT_TRUE(finish.activeSelf());
  leave(b);
  frames(1);
  EXPECT_EQ(zone.count(), 1);
  EXPECT_TRUE(finish.activeSelf()) << "a finish once earned stays";

  // A load destroyed inside drops out of the count.
  scene().destroy(a);
  // Load b has already left, so a is the last one counted. The zone gets no exit call for it and
  // drops it during this frame.
  frames(1);
  EXPECT_EQ(zone.count(), 0);
}

TEST_F(CareerGoalsTest, ALoadStillRidingOnATrailerDoesNotCountUntilItIsLetGo) {
  DeliveryZone& zone = node("Zone").addComponent<DeliveryZone>();
  zone.target = 1;
  Node& bale = load("Bale");
  RigidBody& body = bale.addComponent<RigidBody>();
  // A kinematic body is how the zone recognises a load that is still being carried.
  body.isKinematic = true;
  frames(1);
  zone.onTriggerEnter(Contact{&bale, nullptr});
  frames(1);
  EXPECT_EQ(zone.count(), 0);
  body.isKinematic = false;
  // No second enter call is made. The zone has to remember the bale from the first one and look at
  // its body again in later frames.
  frames(1);
  EXPECT_EQ(zone.count(), 1);
  EXPECT_TRUE(zone.reached());
}

TEST_F(CareerGoalsTest, TheBayWantsPositionAndHeadingHeldForItsTime) {
  // The bay stays at the origin with heading 0, so each row gives the parking error directly. In
  // the first row the trailer is about 0.71 from the centre, within the tolerance of 1; in the
  // last it is 2 degrees off exactly backwards.
  struct Case {
    Vec3 at;
    float yaw;  // trailer heading, degrees
    bool eitherWay;
    bool parked;
  } cases[] = {
      {{0.5f, 0, 0.5f}, 5, false, true},  // within a metre and ten degrees
      {{0, 0, 2.0f}, 0, false, false},    // too far
      {{0, 0, 0}, 25, false, false},      // crooked
      {{0, 0, 0}, 180, false, false},     // backwards
      {{0, 0, 0}, 178, true, true},       // backwards, and the bay allows it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.yaw));
    engine->resetScene("career01", buildIndexOf("career01"));
    Node& trailer = node("Trailer");
    trailer.setPosition(c.at);
    trailer.setEulerAngles(Vec3(0, c.yaw, 0));
    Node& finish = node("Finish");
    finish.setActive(false);
    TrailerBay& bay = node("Bay").addComponent<TrailerBay>();
    bay.trailer = &trailer;
    bay.tolerance = 1;
    bay.maxAngle = 10;
    bay.eitherWay = c.eitherWay;
    bay.holdTime = 0.5f;
    bay.finish = &finish;
    // Frames last about 0.02 s, so 20 of them make 0.4 s, short of the 0.5 s hold, and the next 10
    // bring it to 0.6 s.
    frames(20);
    EXPECT_FALSE(finish.activeSelf()) << "not before the hold time";
    frames(10);
    EXPECT_EQ(finish.activeSelf(), c.parked);
  }
  EXPECT_NEAR(TrailerBay::headingDifference(0, 1, 1, 0), 90, 1e-3);
  // The two headings lie 5.71 degrees either side of straight back. Subtracting the raw angles
  // would give about 348.6, so the difference has to be taken the short way round.
  EXPECT_NEAR(TrailerBay::headingDifference(-0.1f, -1, 0.1f, -1), 11.42f, 0.01f) << "across 180";
}

TEST_F(CareerGoalsTest, EachStepWaitsForThePlayerThenTheRestOfTheLevelAppears) {
  test::HeldKeys keys;
  engine->input().setBackend(&keys);
  Node& gate = node("Gate");
  gate.setActive(false);
  Node& done = node("Rest");
  done.setActive(false);
  TutorialSteps& lesson = node("Lesson").addComponent<TutorialSteps>();
  lesson.hint = &node("Hint").addComponent<Text>();
  lesson.done = &done;
  lesson.doneText = "Off you go";
  TutorialStep press{"Press E", "keys", {Key::E}};
  TutorialStep shown{"Reach the gate", "active"};
  shown.node = &gate;
  lesson.steps = {press, shown};
  frames(3);
  EXPECT_EQ(lesson.hint->text, "Step 1/2: Press E");
  keys.hold({Key::W});
  frames(3);
  EXPECT_EQ(lesson.current(), 0) << "another key does not do";
  keys.hold({Key::E});
  frames(2);
  EXPECT_EQ(lesson.hint->text, "Step 2/2: Reach the gate");
  // The closed gate holds the second step for as long as it stays inactive, and the rest of the
  // level stays hidden with it.
  frames(5);
  EXPECT_FALSE(done.activeSelf());
  gate.setActive(true);
  frames(1);
  EXPECT_TRUE(done.activeSelf());
  EXPECT_EQ(lesson.hint->text, "Off you go");
  // The engine must let go of keys before this local object is destroyed at the end of the test.
  engine->input().setBackend(nullptr);
}

TEST_F(CareerGoalsTest, AStepOfAnUnknownKindIsReportedAndSkipped) {
  TutorialSteps& lesson = node("Lesson").addComponent<TutorialSteps>();
  lesson.hint = &node("Hint").addComponent<Text>();
  lesson.steps = {TutorialStep{"Fly", "fly"}};
  frames(2);
  EXPECT_TRUE(logged("Lesson: TutorialSteps: unknown waitFor 'fly'; that step is skipped"));
  // With a single step, an index of 1 is past the end: the lesson moves on instead of waiting for
  // something that cannot happen.
  EXPECT_EQ(lesson.current(), 1);
}

// Both thresholds are inclusive, so 20.0 s earns the second star and 19.9 s does not. Running down
// to 0 s still earns one.
TEST(CareerRulesTest, StarsFollowTheTimeLeft) {
  // {seconds left, stars} with two stars from 20 s and three from 40 s
  for (auto [left, stars] : {std::pair{0.0f, 1}, {19.9f, 1}, {20.0f, 2}, {39.0f, 2}, {40.0f, 3}})
    EXPECT_EQ(StarThresholds::starsFor(left, 20, 40), stars) << left;
}

TEST(CareerRulesTest, TheMapPlacesPointsAroundItsCentreAndKeepsThemOnIt) {
  const Vec2 size{150, 150};
  const Vec3 centre{10, 0, 20};
  EXPECT_EQ(GoalGuide::mapPoint({10, 5, 20}, centre, 50, size), Vec2(0, 0));
  // The point is 25 east of the centre with a range of 50, so it lands halfway to the edge: 25 /
  // 50 * 75 = 37.5. Height plays no part, as the check above with y = 5 shows.
  EXPECT_EQ(GoalGuide::mapPoint({35, 0, 20}, centre, 50, size), Vec2(37.5f, 0)) << "east is right";
  EXPECT_EQ(GoalGuide::mapPoint({10, 0, 70}, centre, 50, size), Vec2(0, 75)) << "north is up";
  EXPECT_EQ(GoalGuide::mapPoint({-500, 0, -500}, centre, 50, size), Vec2(-75, -75)) << "edge";
}

}  // namespace

namespace {

TEST_F(CareerGoalsTest, AFinishedJobIsKeptAndShownDoneOnTheNextVisit) {
  const auto visit = [&](bool finishDelivery) {
    // The reset removes the previous visit's nodes, so a job marked done on the second visit can
    // only come from what the board stored outside the scene.
    engine->resetScene("career01", buildIndexOf("career01"));
    Node& delivered = node("Delivered");
    delivered.setActive(false);
    Node& planted = node("Planted");
    planted.setActive(false);
    JobBoard& board = node("Board").addComponent<JobBoard>();
    board.text = &node("List").addComponent<Text>();
    board.jobs = {FarmJob{"deliver", "Deliver", &delivered}, FarmJob{"plant", "Plant", &planted}};
    // The board runs with both markers inactive first, so it sees the delivery happen during the
    // visit.
    frames(2);
    if (finishDelivery) delivered.setActive(true);
    frames(2);
    return std::pair{board.text->text, delivered.activeSelf()};
  };
  EXPECT_EQ(visit(true).first, "Jobs\n[x] Deliver\n[ ] Plant");
  const auto [list, shown] = visit(false);
  EXPECT_EQ(list, "Jobs\n[x] Deliver\n[ ] Plant") << "kept between visits";
  EXPECT_TRUE(shown) << "the finished job's marker is back";
}

TEST_F(CareerGoalsTest, TheDitchIsDugOnlyWithTheToolDownInsideTheSite) {
  Node& bucket = node("Bucket");
  Node& done = node("Dug");
  done.setActive(false);
  DigSite& site = node("Ditch").addComponent<DigSite>();
  site.tool = &bucket;
  site.radius = 3;
  site.depth = 0.4f;
  site.digTime = 1;
  site.done = &done;
  // The bucket is about 1.41 from the centre, inside the radius of 3, and its height of 0.2 is
  // under the depth of 0.4. About 0.5 s of the 1 s dig time passes here.
  bucket.setPosition(Vec3(1, 0.2f, 1));
  frames(25);
  EXPECT_NEAR(site.progress(), 0.5f, 0.05f);
  bucket.setPosition(Vec3(1, 1.5f, 1));  // lifted out
  frames(25);
  // Lifting the tool pauses the work without losing it.
  EXPECT_NEAR(site.progress(), 0.5f, 0.05f);
  bucket.setPosition(Vec3(5, 0.2f, 0));  // outside the site
  frames(25);
  EXPECT_FALSE(done.activeSelf());
  bucket.setPosition(Vec3(0, 0, 0));
  // About 0.6 s more on top of the 0.5 s kept from before passes the 1 s needed.
  frames(30);
  EXPECT_TRUE(done.activeSelf());
}

}  // namespace
