/*
 * Checks the lists of lights, renderers, canvases, cameras and particle effects that RenderWorld
 * keeps for drawing. Components enter and leave these lists as they or their nodes are switched on
 * and off, destroyed or torn down with the scene. The tests change components and nodes, then look
 * at the one RenderWorld service of the engine.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

class RenderWorldTest : public MediaFixture {
 protected:
  RenderWorld& world() { return engine->service<RenderWorld>(); }
};

TEST_F(RenderWorldTest, ThingsTakePartWhileOnAndActiveAndLeaveWhenTheyGo) {
  Node& signal = node("Signal");
  auto& renderer = signal.addComponent<MeshRenderer>();
  Node& lamp = node("LightRed1", &signal);
  auto& light = lamp.addComponent<Light>();
  EXPECT_TRUE(world().lights.contains(&light));
  EXPECT_TRUE(world().renderers.contains(&renderer));

  light.setEnabled(false);  // the lamp goes dark
  EXPECT_FALSE(world().lights.contains(&light));
  // The light goes back on first, so that the empty list below can only come from hiding the
  // parent.
  light.setEnabled(true);
  signal.setActive(false);  // hiding the parent hides both
  EXPECT_EQ(world().lights.size(), 0u);
  EXPECT_EQ(world().renderers.size(), 0u);
  signal.setActive(true);
  EXPECT_EQ(world().lights.size(), 1u);

  scene().destroy(light);  // removing the light source from its node
  runFrames(1);
  EXPECT_EQ(world().lights.size(), 0u);

  // With the sun, the canvas and the signal's renderer, each of the three lists has an entry to
  // lose at the reset.
  node("Sun").addComponent<Light>().kind = LightKind::kDirectional;
  node("UI").addComponent<Canvas>();
  engine->resetScene();  // no onDisable on teardown: the lists must still empty
  EXPECT_EQ(world().lights.size(), 0u);
  EXPECT_EQ(world().renderers.size(), 0u);
  EXPECT_EQ(world().canvases.size(), 0u);
}

// A lower depth is drawn first. a keeps its default and falls between -1 and 5; cameras that are
// off are left out.
TEST_F(RenderWorldTest, CamerasSwitchAndDrawByDepth) {
  auto drawOrder = [this] {
    std::vector<Camera*> out;
    world().camerasInDrawOrder(out);
    return out;
  };
  auto& a = node("CamTractor_A").addComponent<Camera>();
  auto& b = node("CamTractor_B").addComponent<Camera>();
  auto& overlay = node("Overlay").addComponent<Camera>();
  overlay.depth = 5;
  b.depth = -1;
  EXPECT_EQ(drawOrder(), (std::vector<Camera*>{&b, &a, &overlay}));
  b.setEnabled(false);  // tractor A is current
  EXPECT_EQ(drawOrder(), (std::vector<Camera*>{&a, &overlay}));
  a.setEnabled(false);
  b.setEnabled(true);
  EXPECT_EQ(drawOrder(), (std::vector<Camera*>{&b, &overlay}));
}

TEST_F(RenderWorldTest, ParticleEffectRunsForItsDurationOfGameTime) {
  auto& dust = node("Garden").addComponent<ParticleEffect>();
  dust.duration = 0.5f;
  EXPECT_FALSE(dust.isPlaying());
  dust.play();
  EXPECT_TRUE(dust.isPlaying());
  // 0.5 s is 25 frames. The effect still runs after 24, the 50 paused frames add nothing, and two
  // more carry it past the end.
  runFrames(24);
  EXPECT_TRUE(dust.isPlaying());
  engine->time().setTimeScale(0);  // paused: the puff hangs in the air
  runFrames(50);
  EXPECT_TRUE(dust.isPlaying());
  engine->time().setTimeScale(1);
  runFrames(2);
  EXPECT_FALSE(dust.isPlaying());
  dust.play();
  dust.play();
  // The first play() and these two make three: a call made while the effect runs counts as well.
  EXPECT_EQ(dust.playCount(), 3);
  dust.stop();
  EXPECT_FALSE(dust.isPlaying());

  auto& smoke = node("Chimney").addComponent<ParticleEffect>();
  smoke.kind = "smoke";
  smoke.loop = true;
  smoke.play();
  runFrames(200);
  EXPECT_TRUE(smoke.isPlaying());
  smoke.node().setActive(false);
  EXPECT_FALSE(smoke.isPlaying());
  // Only dust is left. It stays listed although it is stopped, while smoke left the list with its
  // inactive node.
  EXPECT_EQ(world().particles.size(), 1u);
}

}  // namespace
