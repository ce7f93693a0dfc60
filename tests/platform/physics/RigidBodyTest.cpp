#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

using namespace furrow;
using namespace furrow::rigs;

namespace {
class RigidBodyTest : public PhysicsFixture {};

// The velocity of `body` at a world point: its own plus what its spin adds there.
Vec3 velocityAt(const RigidBody& body, Vec3 point) {
  return body.velocity() + glm::cross(body.angularVelocity(), point - body.worldCenterOfMass());
}
}  // namespace

TEST_F(RigidBodyTest, BoxFallsAndRestsOnTheGround) {
  makeGround(scene());
  Node& box = makeBox(scene(), "Box", Vec3(0, 3, 0), Vec3(1), 50);
  simulate(0.5f);
  EXPECT_LT(box.position().y, 2.0f) << "falls";
  simulate(3.0f);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f) << "rests on its face, not sunk";
  EXPECT_LT(glm::length(box.getComponent<RigidBody>()->velocity()), 0.01f);
  const Vec3 rest = box.position();
  simulate(2.0f);
  EXPECT_LT(glm::distance(box.position(), rest), 0.001f) << "no jitter at rest";
}

TEST_F(RigidBodyTest, LinearDragFollowsTheGamesPerStepRule) {
  scene().settings().gravity = Vec3(0);
  for (float drag : {0.0f, 0.5f, 3.0f}) {
    Node& n = makeBox(scene(), "Free", Vec3(0, 0, 0), Vec3(1), 10);
    auto& rb = *n.getComponent<RigidBody>();
    rb.drag = drag;
    rb.setVelocity(Vec3(10, 0, 0));
    simulate(1.0f);
    float expected = 10 * std::pow(1 - drag * kStep, 50.0f);
    EXPECT_NEAR(rb.velocity().x, expected, 1e-3f) << "drag " << drag;
    scene().destroy(n);
  }
}

TEST_F(RigidBodyTest, BodyAddedDuringPlayFallsAndStopsWhenRemoved) {
  Node& n = makeBox(scene(), "Tool", Vec3(0, 10, 0), Vec3(1), 0);
  simulate(0.5f);
  EXPECT_FLOAT_EQ(n.position().y, 10) << "a collider alone is static";
  auto& rb = n.addComponent<RigidBody>();
  rb.mass = 110;
  simulate(0.5f);
  EXPECT_LT(n.position().y, 9.0f);
  EXPECT_TRUE(rb.inWorld());
  scene().destroy(rb);
  simulate(0.04f);
  const float y = n.position().y;
  simulate(0.5f);
  EXPECT_FLOAT_EQ(n.position().y, y) << "no body, no motion";
}

TEST_F(RigidBodyTest, NodesAndBodiesStayInStep) {
  makeGround(scene());
  Node& kinematic = makeBox(scene(), "Platform", Vec3(0, 0.5f, 0), Vec3(4, 1, 4), 100);
  kinematic.getComponent<RigidBody>()->isKinematic = true;
  Node& box = makeBox(scene(), "Box", Vec3(0, 1.6f, 0), Vec3(1), 20);
  simulate(1.0f);
  EXPECT_NEAR(box.position().y, 1.5f, 0.02f);
  // A kinematic body follows its node and carries what rests on it.
  simulate(1.0f, [&] { kinematic.setPosition(kinematic.position() + Vec3(0, 0.01f, 0)); });
  EXPECT_NEAR(kinematic.position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(box.position().y, 2.0f, 0.03f);
  // Game code moving a dynamic body's node teleports it.
  box.setPosition(Vec3(10, 5, 0));
  simulate(0.02f);
  EXPECT_NEAR(box.position().x, 10, 1e-3f);
  EXPECT_GT(box.position().y, 4.9f);
}

TEST_F(RigidBodyTest, RotationLockAndCentreOfMass) {
  scene().settings().gravity = Vec3(0);
  Node& n = makeBox(scene(), "Camera", Vec3(0), Vec3(1), 1);
  auto& rb = *n.getComponent<RigidBody>();
  rb.freezeRotation(true);
  simulate(0.02f);
  rb.addTorque(Vec3(5, 5, 5));
  rb.addForce(Vec3(1, 0, 0));
  simulate(0.02f);
  EXPECT_EQ(rb.angularVelocity(), Vec3(0));
  EXPECT_GT(rb.velocity().x, 0);
  // Moving the centre of mass leaves the node where it is; a force there turns nothing.
  rb.freezeRotation(false);
  rb.centerOfMass = Vec3(0, 0, 1);
  rb.setVelocity(Vec3(0));
  const Vec3 before = n.position();
  simulate(0.02f);
  EXPECT_LT(glm::distance(n.position(), before), 1e-5f);
  EXPECT_NEAR(rb.worldCenterOfMass().z, before.z + 1, 1e-4f);
  rb.addForceAtPosition(Vec3(10, 0, 0), rb.worldCenterOfMass());
  simulate(0.02f);
  EXPECT_LT(glm::length(rb.angularVelocity()), 1e-5f);
}

// A body handed to physics (made dynamic, or joining the world again) moves on with the body
// that carries or tows it, at the velocity that body has at that point: at rest on a standing
// machine, never with a velocity made up from where its node happens to be.
TEST_F(RigidBodyTest, BodyHandedToPhysicsStartsWithItsCarriersVelocity) {
  scene().settings().gravity = Vec3(0);
  struct Case {
    const char* name;
    Vec3 carrierVelocity, carrierSpin;  // m/s, rad/s
  };
  for (const Case& c : {Case{"standing", Vec3(0), Vec3(0)},
                        Case{"moving and turning", Vec3(3, 0, 0), Vec3(0, 0.5f, 0)}}) {
    Node& carrierNode = makeBox(scene(), "Carrier", Vec3(20, 5, 0), Vec3(2), 3000);
    auto& carrier = *carrierNode.getComponent<RigidBody>();
    Node& cargoNode = scene().createNode("Cargo", &carrierNode);
    cargoNode.setLocalPosition(Vec3(0.5f, 1.25f, 0.2f));
    cargoNode.addComponent<BoxCollider>().size = Vec3(0.4f, 0.3f, 0.3f);
    auto& cargo = cargoNode.addComponent<RigidBody>();
    cargo.mass = 15;
    cargo.isKinematic = true;
    auto drive = [&] {
      carrier.setVelocity(c.carrierVelocity);
      carrier.setAngularVelocity(c.carrierSpin);
    };
    simulate(0.02f, drive);  // one step riding: the carrier's first
    cargo.isKinematic = false;
    simulate(0.02f, drive);
    const Vec3 expected = velocityAt(carrier, cargo.worldCenterOfMass());
    EXPECT_LT(glm::length(cargo.velocity() - expected), 0.05f)
        << c.name << ": handed to physics at " << cargo.velocity().x << ", " << cargo.velocity().y
        << ", " << cargo.velocity().z;
    scene().destroy(carrierNode);
    simulate(0.02f);
  }
  // No carrier: a kinematic body moved by its node is let go at rest where it is.
  Node& free = makeBox(scene(), "Free", Vec3(0, 5, 0), Vec3(1), 10);
  auto& body = *free.getComponent<RigidBody>();
  body.isKinematic = true;
  simulate(0.2f, [&] { free.setPosition(free.position() + Vec3(0.02f, 0, 0)); });
  body.isKinematic = false;
  const Vec3 at = free.position();
  simulate(0.2f);
  EXPECT_LT(glm::length(body.velocity()), 1e-4f);
  EXPECT_LT(glm::distance(free.position(), at), 1e-4f);
}

// A trailer hidden while it rolled and shown again behind a standing tractor stands too.
TEST_F(RigidBodyTest, TrailerShownAgainStartsWithTheTractor) {
  makeGround(scene());
  Rig tractor = makeTractor(scene(), Vec3(0, 0.77f, 0));
  Rig trailer = makeTrailer(scene(), tractor);
  simulate(2.0f);
  const Vec3 place = trailer.root->position();
  const Quat turn = trailer.root->rotation();
  trailer.body->setVelocity(Vec3(0, 0, -5));  // hidden at speed, in the same frame
  trailer.root->setActive(false);
  simulate(1.0f);
  trailer.root->setPosition(place);
  trailer.root->setRotation(turn);
  trailer.root->setActive(true);
  simulate(0.02f);
  EXPECT_LT(glm::length(trailer.body->velocity()), 0.05f);
  EXPECT_LT(glm::length(tractor.body->velocity()), 0.05f);
}
