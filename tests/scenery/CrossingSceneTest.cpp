// The shipped crossing scene, loaded from its file with the prefabs it places: every scenery
// piece is wired as the components expect.

#include <gtest/gtest.h>

#include "platform/audio/AudioRegistration.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderRegistration.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiRegistration.h"
#include "scenery/FreeflightCamera.h"
#include "scenery/Muehlenrad.h"
#include "scenery/SceneryRegistration.h"
#include "scenery/TrafficLightsEU.h"
#include "scenery/Windrad.h"

using namespace furrow;

namespace {

// Nothing is loaded by the constructor, so a test calls load() first and looks nodes up only after
// that succeeds.
class CrossingScene : public ::testing::Test {
 protected:
  // The default seed lets the test framework build the fixture without arguments and keeps the
  // random choices the same from run to run.
  explicit CrossingScene(uint64_t seed = 1) {
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);  // the ground's height field, the fences and buildings
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerSceneryComponents(registry);
    // Built last, once the registry holds the component types the scene file names.
    engine = std::make_unique<Engine>(
        registry, EngineConfig{std::string(FURROW_SOURCE_DIR) + "/assets", seed, true});
  }

  // Reports every load error, not just the first, and returns false if there was one, so the
  // caller can stop before using a half-loaded scene.
  bool load() {
    std::vector<LoadError> errors =
        engine->loadSceneNow(std::string(FURROW_SOURCE_DIR) + "/assets/scenes/crossing.json");
    for (const auto& e : errors) ADD_FAILURE() << e.oneLine();
    return errors.empty();
  }

  // Throws on a wrong path instead of returning null, so calls can be chained on the result and a
  // missing node fails the test with its path.
  Node& node(const std::string& path) {
    Node* n = engine->scene().findPath(path);
    if (!n) throw std::runtime_error("no node " + path);
    return *n;
  }
  // The lamp counts as lit only when the material drawn in slot 4 is exactly white; any dimmer or
  // tinted colour reads as not green.
  bool green(const std::string& signal) {
    return node(signal).getComponent<MeshRenderer>()->drawnMaterial(4)->color == Vec4(1, 1, 1, 1);
  }

  // Declared before the engine, so it is destroyed after it.
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(CrossingScene, LoadsAndEveryPieceRuns) {
  ASSERT_TRUE(load());
  auto* ns = node("Signal North-South/Signal").getComponent<TrafficLightsEU>();
  auto* ew = node("Signal East-West/Signal").getComponent<TrafficLightsEU>();
  auto* broken = node("Signal Out Of Order/Signal").getComponent<TrafficLightsEU>();
  ASSERT_TRUE(ns && ew && broken);
  EXPECT_EQ(ns->crossway_direction, Crossway_Direction::DIRECTION1);
  EXPECT_EQ(ew->crossway_direction, Crossway_Direction::DIRECTION2);
  EXPECT_FALSE(ew->traffic_light_type_single);
  EXPECT_TRUE(broken->traffic_light_out_of_order_mode);
  EXPECT_FALSE(node("Signal Out Of Order/Signal/LightRed1").getComponent<Light>()->castsShadows());

  // Without these, signals that never turn green would pass the check against both being green.
  bool sawGreen[2] = {false, false};
  // 1280 frames of 1/64 s make 20 s of game time; 1/64 is exact in binary, so the steps add up
  // without rounding.
  for (int i = 0; i < 20 * 64; ++i) {
    engine->runFrame(1.0f / 64);
    bool a = green("Signal North-South/Signal"), b = green("Signal East-West/Signal");
    ASSERT_FALSE(a && b) << "both roads green at frame " << i + 1;
    sawGreen[0] |= a;
    sawGreen[1] |= b;
    ASSERT_FALSE(green("Signal Out Of Order/Signal"));
    // The double signal's back face shows what its front shows.
    ASSERT_EQ(node("Signal East-West/Signal/LightGreen1").getComponent<Light>()->enabled(),
              node("Signal East-West/Signal/LightGreen2").getComponent<Light>()->enabled());
  }
  EXPECT_TRUE(sawGreen[0] && sawGreen[1]);

  // Angles accumulate past a full turn: over 20 s, 80 degrees a second gives about 1600 and the
  // mill's 50 about 1000, so both bounds leave room.
  EXPECT_GT(node("Wind Turbine/Hub/Rotor").getComponent<Windrad>()->currentAngle(), 1000);
  EXPECT_GT(node("Water Mill/Axle/Wheel").getComponent<Muehlenrad>()->currentAngle(), 900);
  EXPECT_TRUE(node("Free Camera").getComponent<FreeflightCamera>());
  EXPECT_TRUE(node("Free Camera").getComponent<Camera>());
  for (const char* house : {"Farm House 1", "Farm House 2", "Farm House 3"}) {
    // A chimney may lose its smoke at random during loading, so a missing child is valid here,
    // while a missing chimney still throws.
    Node* smoke = node(std::string(house) + "/Chimney").findChild("Smoke");
    if (smoke) {
      EXPECT_TRUE(smoke->getComponent<ParticleEffect>()->isPlaying()) << house;
    }
  }
}
