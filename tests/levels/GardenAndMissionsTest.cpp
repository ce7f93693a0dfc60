// The garden counting plants to the level's target, and mission points swapping their objects:
// by contact calls for the rules, and once through the physics world with a moving body.

#include "levels/bahce.h"
#include "levels/gorevler.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "tests/levels/LevelsFixture.h"

using namespace furrow;

namespace {

class GardenTest : public furrow::testing::LevelsTest {
 protected:
  GardenTest() { build(3); }
  // A fresh level scene: a player with the garden, its sound and dust, and a hidden finish.
  void build(int target) {
    engine->resetScene("level1", buildIndexOf("level1"));
    player = &node("Player");
    ses = &player->addComponent<AudioSource>();
    toz = &node("Dust", player).addComponent<ParticleEffect>();
    finish = &node("Finish");
    finish->setActive(false);
    garden = &player->addComponent<bahce>();
    garden->ses = ses;
    garden->toz = toz;
    garden->finish = finish;
    garden->bitkisayi = target;
    frames(1);
  }
  Node& plant(const std::string& name, const char* tag = "bitki") {
    Node& n = node(name);
    n.setTag(tag);
    return n;
  }
  void touch(Node& other) { garden->onTriggerEnter(Contact{&other, nullptr}); }

  Node* player;
  AudioSource* ses;
  ParticleEffect* toz;
  Node* finish;
  bahce* garden;
};

TEST_F(GardenTest, TheTargetPlantSwitchesTheFinishOn) {
  // {bitkisayi, the plant that switches the finish on}
  for (auto [target, finishingPlant] : {std::pair{5, 5}, {1, 1}, {0, 1}, {-3, 1}}) {
    SCOPED_TRACE("bitkisayi " + std::to_string(target));
    build(target);
    for (int n = 1; n <= finishingPlant; ++n) {
      EXPECT_FALSE(finish->activeSelf()) << "before plant " << n;
      touch(plant("Plant " + std::to_string(n)));
    }
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_EQ(garden->count(), finishingPlant);
  }
}

TEST_F(GardenTest, EachPlantIsLoggedSoundedPuffedAndRemoved) {
  Node& first = plant("Plant 1");
  Node& second = plant("Plant 2");
  touch(first);
  EXPECT_FALSE(first.activeSelf()) << "gone from the field at once";
  touch(second);
  frames(1);
  EXPECT_EQ(scene().findPath("Plant 1"), nullptr);
  EXPECT_EQ(scene().findPath("Plant 2"), nullptr);
  EXPECT_TRUE(logged("0"));
  EXPECT_TRUE(logged("1"));
  EXPECT_EQ(toz->playCount(), 2);
  EXPECT_FALSE(finish->activeSelf()) << "2 of 3";

  // A finish already on stays on, and further plants still count.
  touch(plant("Plant 3"));
  touch(plant("Plant 4"));
  EXPECT_TRUE(finish->activeSelf());
  EXPECT_EQ(garden->count(), 4);
}

TEST_F(GardenTest, OtherTagsChangeNothing) {
  Node& rock = plant("Rock", "Untagged");
  Node& mission = plant("Mission", "gorev");
  touch(rock);
  touch(mission);
  frames(1);
  EXPECT_EQ(garden->count(), 0);
  EXPECT_TRUE(rock.activeSelf());
  EXPECT_NE(scene().findPath("Mission"), nullptr);
  EXPECT_EQ(toz->playCount(), 0);
  EXPECT_TRUE(engine->log().lines().empty());
}

TEST_F(GardenTest, ABodyWithTwoCollidersCountsAPlantOnce) {
  // Driven through the physics world: a kinematic machine with two boxes side by side meets one
  // plant with both in the same step.
  player->addComponent<RigidBody>().isKinematic = true;
  player->addComponent<BoxCollider>().center = Vec3(0, 0, -0.3f);
  player->addComponent<BoxCollider>().center = Vec3(0, 0, 0.3f);
  player->setPosition(Vec3(-3, 0.5f, 0));
  Node& p = plant("Plant 1");
  p.setPosition(Vec3(0, 0.5f, 0));
  p.addComponent<BoxCollider>().isTrigger = true;
  for (int i = 0; i < 60; ++i) {
    player->setPosition(player->position() + Vec3(0.1f, 0, 0));
    frames(1);
  }
  EXPECT_EQ(garden->count(), 1);
  EXPECT_EQ(scene().findPath("Plant 1"), nullptr);
}

class MissionTest : public furrow::testing::LevelsTest {
 protected:
  MissionTest() {
    next = &node("Next Step");
    next->setActive(false);
    done = &node("This Step");
    missions = &node("Player").addComponent<gorevler>();
    missions->gorevne = next;
    missions->gorevs = done;
  }
  void touch(const char* tag) {
    Node& other = node(std::string("Point ") + tag);
    other.setTag(tag);
    missions->onTriggerEnter(Contact{&other, nullptr});
  }
  Node* next;
  Node* done;
  gorevler* missions;
};

TEST_F(MissionTest, AMissionPointShowsOneAndHidesTheOtherEveryTime) {
  touch("bitki");
  touch("Player");
  EXPECT_FALSE(next->activeSelf());
  EXPECT_TRUE(done->activeSelf());
  touch("gorev");
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(done->activeSelf());
  touch("gorev");
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(done->activeSelf());
}

}  // namespace
