// Wind and mill wheels and chimney smoke.

#include <gtest/gtest.h>

#include "SceneryFixture.h"
#include "scenery/Muehlenrad.h"
#include "scenery/SchornsteinRauch.h"
#include "scenery/Windrad.h"

using namespace furrow;
using furrow::testing::SceneryTest;

namespace {

// Frame time `seconds` through the engine's cap of a third of a second: scale the time.
void runGameSeconds(Engine& engine, float seconds, int frames) {
  engine.time().setTimeScale(seconds * 3);
  for (int i = 0; i < frames; ++i) engine.runFrame(1.0f / 3);
  engine.time().setTimeScale(1);
}

void expectRotationAboutZ(const Node& n, float degrees) {
  EXPECT_LT(angleBetween(n.localRotation(), fromEuler(0, 0, degrees)), 1e-2f)
      << "local rotation is " << n.localEulerAngles().z << " about z, want " << degrees;
}

using Wheels = SceneryTest;

}  // namespace

TEST_F(Wheels, WindWheelStepsByItsSpeedModuloATurn) {
  struct Case {
    float speed, frameSeconds;
    int frames;
    float angle;  // accumulated, not wrapped
  };
  const Case cases[] = {
      {80, 0.25f, 4, 80},    // the default: 80 degrees a second
      {400, 1, 1, 40},       // a step of 400 is cut to 40
      {400, 1, 3, 120},      // and each frame's step is cut on its own
      {-80, 0.5f, 3, -120},  // negative speed turns backwards
      {-400, 1, 1, -40},     // the remainder keeps the sign
      {300, 1, 5, 1500},     // the angle itself keeps growing past a turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    engine.resetScene();
    Node& wheel = scene().createNode("Rotor");
    wheel.setLocalEulerAngles(Vec3(0, 0, 33));  // the scene's own angle is dropped at start
    auto& w = wheel.addComponent<Windrad>();
    w.speed = c.speed;
    engine.time().setTimeScale(0);
    engine.runFrame(0.1f);  // start step: snaps to zero
    expectRotationAboutZ(wheel, 0);
    runGameSeconds(engine, c.frameSeconds, c.frames);
    EXPECT_NEAR(w.currentAngle(), c.angle, 1e-3f);
    expectRotationAboutZ(wheel, c.angle);
  }
}

TEST_F(Wheels, MillWheelTurnsFiftyDegreesASecondAndBothStandStillWhenPaused) {
  Node& mill = scene().createNode("Mill wheel");
  auto& m = mill.addComponent<Muehlenrad>();
  Node& rotor = scene().createNode("Rotor");
  auto& w = rotor.addComponent<Windrad>();
  run(8, 0.125f);
  EXPECT_NEAR(m.currentAngle(), 50, 1e-4f);
  expectRotationAboutZ(mill, 50);
  engine.time().setTimeScale(0);
  run(10, 0.1f);
  EXPECT_NEAR(m.currentAngle(), 50, 1e-4f);
  EXPECT_NEAR(w.currentAngle(), 80, 1e-4f);
}

TEST_F(Wheels, WheelTiltComesFromItsParent) {
  Node& hub = scene().createNode("Hub");
  hub.setLocalEulerAngles(Vec3(0, 90, 0));
  Node& rotor = scene().createNode("Rotor", &hub);
  rotor.addComponent<Windrad>().speed = 90;
  run(4, 0.25f);
  // Local z turn only; the world rotation is the hub's heading times it.
  expectRotationAboutZ(rotor, 90);
  EXPECT_LT(angleBetween(rotor.rotation(), fromEuler(0, 90, 0) * fromEuler(0, 0, 90)), 1e-2f);
}

namespace {

class Chimneys : public ::testing::Test {
 protected:
  // Loads `count` chimneys, each a smoke node with a child puff, with the engine seeded `seed`;
  // returns which were kept after the first frame.
  static std::vector<bool> kept(uint64_t seed, int count) {
    ComponentRegistry registry;
    Engine engine(registry, EngineConfig{"assets", seed, true});
    Scene& scene = engine.scene();
    scene.beginLoading();
    for (int i = 0; i < count; ++i) {
      Node& smoke = scene.createNode("Smoke " + std::to_string(i));
      scene.createNode("Puff", &smoke);
      smoke.addComponent<SchornsteinRauch>();
    }
    scene.finishLoading();
    std::vector<bool> hiddenAtOnce;
    for (Node* n : scene.roots()) hiddenAtOnce.push_back(!n->activeSelf());
    engine.runFrame(0.02f);
    std::vector<bool> out(static_cast<size_t>(count), false);
    for (Node* n : scene.roots()) {
      out[std::stoul(n->name().substr(6))] = true;
      EXPECT_EQ(n->children().size(), 1u);
    }
    std::vector<Node*> all;
    scene.allNodes(all);
    int keptCount = static_cast<int>(std::count(out.begin(), out.end(), true));
    EXPECT_EQ(all.size(), 2u * static_cast<size_t>(keptCount)) << "a removed chimney left nodes";
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(hiddenAtOnce[static_cast<size_t>(i)], !out[static_cast<size_t>(i)]);
    return out;
  }
};

}  // namespace

TEST_F(Chimneys, AQuarterLoseTheirSmokeOverManySeeds) {
  int removed = 0, total = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    for (bool k : kept(seed, 100)) removed += k ? 0 : 1;
    total += 100;
  }
  // 4000 chimneys: the share is 1/4 with a standard deviation under 0.007.
  EXPECT_NEAR(static_cast<double>(removed) / total, 0.25, 0.03);
}

TEST_F(Chimneys, TheSameSeedRemovesTheSameChimneys) {
  EXPECT_EQ(kept(7, 50), kept(7, 50));
  EXPECT_NE(kept(7, 50), kept(8, 50));
}
