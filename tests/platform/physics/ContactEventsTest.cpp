/*
 * Pins down when contact notifications arrive and who receives them, by comparing a node's log
 * with the exact lines expected. Each test builds boxes, attaches a ContactLog, runs simulate()
 * and then reads the log, which keeps growing across later simulate() calls. Order and count both
 * matter: a contact that lasts many steps must add one enter line, not one per step.
 */
#include <string>
#include <vector>

#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace furrow;
using namespace furrow::rigs;

namespace {

// Writes down every contact notification its node gets: "+c Other" / "-c Other" for collisions,
// "+t Other" / "-t Other" for triggers.
struct ContactLog : Component {
  std::vector<std::string> log;
  // Grows in step with log, so others[i] is the collider behind log[i]. The pointers are for
  // identity checks and may outlive what they point to.
  std::vector<Collider*> others;
  void note(const char* what, const Contact& c) {
    // Copies the name at once, because the other node may be destroyed before the log is read. An
    // exit caused by destruction also comes through here, so the node's name must still be
    // readable then.
    log.push_back(std::string(what) + c.other->name());
    others.push_back(c.otherCollider);
  }
  void onCollisionEnter(const Contact& c) override { note("+c ", c); }
  void onCollisionExit(const Contact& c) override { note("-c ", c); }
  void onTriggerEnter(const Contact& c) override { note("+t ", c); }
  void onTriggerExit(const Contact& c) override { note("-t ", c); }
};

using Lines = std::vector<std::string>;

class ContactEventsTest : public PhysicsFixture {};

}  // namespace

TEST_F(ContactEventsTest, CollisionBeginsAndEndsOncePerContact) {
  Node& ground = makeGround(scene());
  auto& groundLog = ground.addComponent<ContactLog>();
  Node& box = makeBox(scene(), "Box", Vec3(0, 2, 0), Vec3(1), 10);
  auto& boxLog = box.addComponent<ContactLog>();
  // A wall the box passes 5 cm from: near is not touching.
  makeBox(scene(), "Wall", Vec3(1.05f + 0.5f, 1, 0), Vec3(1, 2, 1), 0);
  simulate(2.0f);
  EXPECT_EQ(boxLog.log, (Lines{"+c Ground"}));
  EXPECT_EQ(boxLog.others, std::vector<Collider*>{ground.getComponent<Collider>()});
  EXPECT_EQ(groundLog.log, (Lines{"+c Box"}));
  // Lifting the resting box breaks the contact, and the fall that follows makes a new one: hence
  // one exit and a second enter.
  box.setPosition(Vec3(0, 3, 0));
  simulate(2.0f);
  EXPECT_EQ(boxLog.log, (Lines{"+c Ground", "-c Ground", "+c Ground"}));
  EXPECT_EQ(groundLog.log, (Lines{"+c Box", "-c Box", "+c Box"}));
}

TEST_F(ContactEventsTest, TriggerReportsEnterAndExitWithTheOtherCollider) {
  scene().settings().gravity = Vec3(0);
  // Mass 0 gives the gate no RigidBody. It spans x -1 to 1, so the runner, with half width 0.5,
  // enters at x = -1.5 after 0.7 s and leaves at 1.5 after 1.3 s.
  Node& gate = makeBox(scene(), "Gate", Vec3(0, 0, 0), Vec3(2), 0);
  gate.getComponent<Collider>()->isTrigger = true;
  auto& gateLog = gate.addComponent<ContactLog>();
  Node& runner = makeBox(scene(), "Runner", Vec3(-5, 0, 0), Vec3(1), 10);
  auto& runnerLog = runner.addComponent<ContactLog>();
  Node& passer = makeBox(scene(), "Passer", Vec3(-5, 0, 1.6f), Vec3(1), 10);  // 0.1 m clear
  runner.getComponent<RigidBody>()->setVelocity(Vec3(5, 0, 0));
  passer.getComponent<RigidBody>()->setVelocity(Vec3(5, 0, 0));
  simulate(3.0f);
  EXPECT_EQ(gateLog.log, (Lines{"+t Runner", "-t Runner"}));
  EXPECT_EQ(gateLog.others[0], runner.getComponent<Collider>());
  EXPECT_EQ(runnerLog.log, (Lines{"+t Gate", "-t Gate"}));
  EXPECT_NEAR(runner.position().x, 10, 0.01f) << "a trigger pushes nothing";
}

TEST_F(ContactEventsTest, TriggerOnAMachineMeetsStaticObjects) {
  // A planter's trigger rides on a kinematic machine and finds plants that never move.
  Node& machine = makeBox(scene(), "Machine", Vec3(-5, 1, 0), Vec3(1), 100);
  machine.getComponent<RigidBody>()->isKinematic = true;
  Node& sensor = scene().createNode("Sensor", &machine);
  // Puts the trigger at plant height. The machine's own box has its underside at y = 0.5, above
  // the plant's top at 0.15, so only the sensor can meet it.
  sensor.setLocalPosition(Vec3(0, -1, 0));
  sensor.addComponent<SphereCollider>().isTrigger = true;
  auto& sensorLog = sensor.addComponent<ContactLog>();
  auto& machineLog = machine.addComponent<ContactLog>();
  makeBox(scene(), "Plant", Vec3(0, 0, 0), Vec3(0.3f), 0);
  // The callback runs once per 0.02 s step: 100 steps of 0.1 m carry the machine from x = -5 to 5,
  // right past the plant.
  simulate(2.0f, [&] { machine.setPosition(machine.position() + Vec3(0.1f, 0, 0)); });
  EXPECT_EQ(sensorLog.log, (Lines{"+t Plant", "-t Plant"}));
  EXPECT_EQ(machineLog.log, (Lines{"+t Plant", "-t Plant"}))
      << "the body's node hears its triggers";
}

TEST_F(ContactEventsTest, DestroyingOrHidingMidContactEndsIt) {
  Node& ground = makeGround(scene());
  auto& groundLog = ground.addComponent<ContactLog>();
  Node& a = makeBox(scene(), "A", Vec3(0, 0.6f, 0), Vec3(1), 10);
  Node& b = makeBox(scene(), "B", Vec3(3, 0.6f, 0), Vec3(1), 10);
  simulate(1.0f);
  ASSERT_EQ(groundLog.log, (Lines{"+c A", "+c B"}));
  scene().destroy(a);
  b.setActive(false);
  simulate(0.5f);
  // Both exits are reported once the simulation runs on, with the hidden box ahead of the
  // destroyed one although it was removed second.
  EXPECT_EQ(groundLog.log, (Lines{"+c A", "+c B", "-c B", "-c A"}));
  b.setActive(true);
  simulate(0.5f);
  EXPECT_EQ(groundLog.log.back(), "+c B");
  // Four earlier lines plus one new enter: B was hidden where it rested, so it touches the ground
  // again, and A must add nothing more.
  EXPECT_EQ(groundLog.log.size(), 5u);
}
