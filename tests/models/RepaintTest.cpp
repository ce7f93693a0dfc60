// The shipped tractor's paint keys on its generated models: O and P swap the paint slot of each
// painted part and leave the trim slots (grille slats, lamps, seat) as they are.

#include <gtest/gtest.h>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

// Taps O at frame 3.
class TapO : public InputBackend {
 public:
  void poll(uint64_t frame, InputEvents& out) override {
    if (frame == 3) out.keys.push_back({Key::O, true});
    if (frame == 4) out.keys.push_back({Key::O, false});
  }
};

std::string slotName(Engine& engine, const char* path, int slot) {
  Node* node = engine.scene().findPath(path);
  EXPECT_NE(node, nullptr) << path;
  const MeshRenderer* r = node ? node->getComponent<MeshRenderer>() : nullptr;
  const Material* m = r ? r->drawnMaterial(slot) : nullptr;
  return m ? m->name() : "";
}

}  // namespace

TEST(RepaintTest, OPaintsTheGeneratedBodyAndKeepsItsTrim) {
  ComponentRegistry registry;
  registerAllComponents(registry);
  EngineConfig config;
  config.assetsDir = std::string(FURROW_SOURCE_DIR) + "/assets";
  Engine engine(registry, config);
  TapO keys;
  engine.input().setBackend(&keys);
  ASSERT_TRUE(engine.loadSceneNow("yard").empty());
  EXPECT_EQ(slotName(engine, "Tractor/Body/Bonnet", 0), "tractor_red");
  for (int i = 0; i < 8; ++i) engine.runFrame(1.0f / 60.0f);
  EXPECT_EQ(slotName(engine, "Tractor/Body/Bonnet", 0), "tractor_green_dark");
  EXPECT_EQ(slotName(engine, "Tractor/Body/Cab Roof", 0), "tractor_green");
  EXPECT_EQ(slotName(engine, "Tractor/Body/Grille", 0), "tractor_green");
  EXPECT_EQ(slotName(engine, "Tractor/Body/Bonnet", 3), "lamp_glass");
  EXPECT_EQ(slotName(engine, "Tractor/Body/Grille", 1), "tyre_black");
  EXPECT_EQ(slotName(engine, "Tractor/Body/Cab Roof", 2), "seat_grey");
}
