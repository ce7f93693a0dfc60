// The wheel rays meet a ground plane in closed form; they must find what Bullet's own ray test
// finds, to the last bit, or every machine on a plane would drive differently.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include <btBulletCollisionCommon.h>

#include "platform/physics/RayQueries.h"
#include "platform/physics/WorldObjects.h"

using namespace furrow;

namespace {

bool sameBits(const btVector3& a, const btVector3& b) {
  for (int i = 0; i < 3; ++i)
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
  return true;
}

struct PlaneWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  btStaticPlaneShape shape{btVector3(0, 1, 0), 0};
  btCollisionObject object;
  PhysObject record;

  explicit PlaneWorld(const btTransform& pose) {
    object.setCollisionShape(&shape);
    object.setWorldTransform(pose);
    object.setUserPointer(&record);
    world.addCollisionObject(&object);
  }
};

}  // namespace

TEST(PlaneRayTest, MeetsThePlaneAsBulletDoesToTheLastBit) {
  std::mt19937 random(19);
  std::uniform_real_distribution<float> unit(-1, 1);
  auto vec = [&](float scale) {
    return btVector3(unit(random), unit(random), unit(random)) * scale;
  };
  const btTransform poses[] = {
      btTransform::getIdentity(),
      btTransform(btQuaternion::getIdentity(), btVector3(3.5f, -0.25f, 12)),
      btTransform(btQuaternion(btVector3(1, 0, 0.3f).normalized(), 0.2f), btVector3(-40, 2, 7)),
      btTransform(btQuaternion(btVector3(0.2f, 1, -0.7f).normalized(), 2.9f), btVector3(0, 0, 0)),
  };
  RaySkip skip;
  int hits = 0, rays = 0;
  for (const btTransform& pose : poses) {
    PlaneWorld w(pose);
    for (int i = 0; i < 4000; ++i) {
      // Wheel-like rays straight down onto the ground, slanted ones, long and far ones, ones
      // that start on it, end on it or run along it.
      btVector3 from =
          pose * btVector3(unit(random) * 30, 1.2f + unit(random) * 0.5f, unit(random) * 30);
      btVector3 to = from - pose.getBasis() * btVector3(0, 1.6f, 0);
      switch (i % 6) {
        case 1:
          to = from + vec(5);
          break;
        case 2:
          from = pose * vec(2000), to = from + vec(3000);
          break;
        case 3:
          from = pose * btVector3(unit(random) * 30, 0, unit(random) * 30);
          break;
        case 4:
          to = pose * btVector3(unit(random) * 30, 0, unit(random) * 30);
          break;
        case 5:
          to = from + pose.getBasis() * btVector3(unit(random), 0, unit(random));
          break;
        default:
          break;
      }
      RayResult bullet, ours;
      const bool bulletHit = castRay(w.world, from, to, skip, bullet);
      btCollisionObject* candidate = &w.object;
      const bool ourHit = castRayAmong(&candidate, 1, from, to, skip, ours);
      ++rays;
      ASSERT_EQ(bulletHit, ourHit) << "ray " << i;
      if (!bulletHit) continue;
      ++hits;
      EXPECT_TRUE(sameBits(bullet.point, ours.point)) << "ray " << i;
      EXPECT_TRUE(sameBits(bullet.normal, ours.normal)) << "ray " << i;
      EXPECT_EQ(std::bit_cast<uint32_t>(bullet.fraction), std::bit_cast<uint32_t>(ours.fraction));
      EXPECT_EQ(bullet.childIndex, ours.childIndex) << "ray " << i;
      EXPECT_EQ(bullet.object, ours.object);
    }
  }
  EXPECT_GT(hits, rays / 4);  // the cases reach the plane often enough to compare
}
