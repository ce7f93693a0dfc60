// The course gates as the levels place them: a scene's colour reaches the gate's body and not
// its dark trim, and on every gate, narrow ones too, the banner runs from post to post.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

constexpr float kBannerHalfSpan = 3.0f;  // the banner model's post centres, metres either side

// Each test calls load() before anything that reads engine_, which stays null until then.
class CourseGateTest : public ::testing::Test {
 protected:
  CourseGateTest() {
    registerAllComponents(registry_);
    config_.assetsDir = std::string(FURROW_SOURCE_DIR) + "/assets";
  }

  // Builds a new engine for each scene, so node pointers taken from the previous scene must not be
  // kept past this call. A failed load is recorded but does not stop the test.
  Engine& load(const char* scene) {
    engine_ = std::make_unique<Engine>(registry_, config_);
    EXPECT_TRUE(engine_->loadSceneNow(scene).empty()) << scene;
    return *engine_;
  }

  // Gives an empty name when the node, renderer or material is missing. Only a missing node fails
  // here; the other two surface when the caller compares names.
  std::string slot0(const std::string& path) const {
    const Node* node = engine_->scene().findPath(path);
    EXPECT_NE(node, nullptr) << path;
    const MeshRenderer* r = node ? node->getComponent<MeshRenderer>() : nullptr;
    const Material* m = r ? r->drawnMaterial(0) : nullptr;
    return m ? m->name() : "";
  }

  ComponentRegistry registry_;
  EngineConfig config_;
  // Declared last so that it is destroyed before the registry and config it was built from.
  std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(CourseGateTest, TheScenesColourPaintsTheBodyAndTheTrimStaysDark) {
  load("career02");
  // Two gates with different colours in one scene show that the body colour is set per gate, while
  // both share one trim.
  const struct {
    const char* gate;
    const char* colour;
  } gates[] = {{"Gate 1", "mission_marker"}, {"Finish", "finish_flag"}};
  for (const auto& g : gates) {
    const std::string root = g.gate;
    for (const char* body : {"/Post L", "/Post R", "/Banner"})
      EXPECT_EQ(slot0(root + body), g.colour) << root << body;
    for (const char* trim : {"/Post L/Bands", "/Post R/Bands", "/Banner/Chevrons"})
      EXPECT_EQ(slot0(root + trim), "frame_dark") << root << trim;
  }
}

TEST_F(CourseGateTest, EveryGatesBannerRunsFromPostToPost) {
  for (const char* scene : {"career02", "career08", "career11", "level1", "level3"}) {
    load(scene);
    std::vector<Node*> nodes;
    engine_->scene().allNodes(nodes);
    int gates = 0;
    for (const Node* n : nodes) {
      const Node* banner = n->findChild("Banner");
      const Node* left = n->findChild("Post L");
      const Node* right = n->findChild("Post R");
      // A gate is recognised by having all three children, whatever its own name.
      if (!banner || !left || !right) continue;
      ++gates;
      for (auto [post, x] :
           {std::pair{left, -kBannerHalfSpan}, std::pair{right, kBannerHalfSpan}}) {
        // The banner's own transform carries its model ends into the world: unrotated at x = 10
        // and scaled by half, its left end lands at 10 - 1.5 = 8.5. Height is not compared.
        const Vec3 end = banner->transformPoint(Vec3(x, 0, 0)), at = post->position();
        EXPECT_NEAR(end.x, at.x, 0.01f) << scene << ": " << n->name();
        EXPECT_NEAR(end.z, at.z, 0.01f) << scene << ": " << n->name();
      }
    }
    // Without this, a scene where no node matched would pass with nothing checked.
    EXPECT_GT(gates, 0) << scene;
  }
}
