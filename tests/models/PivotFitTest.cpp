// The implements' models are drawn in the frames of the pivots that carry them, so each part
// must reach the pins of the parts hung on it: a model built off its pivot, or a pivot moved in
// a prefab without its model, shows as a boom that ends in the air short of its stick.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Registration.h"
#include "platform/loop/Engine.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

using namespace furrow;

namespace {

struct Fit {
  const char* part;   // node with the part's MeshRenderer
  const char* pivot;  // a node hung on that part: its pin must lie on the part's model
};

const Fit kFits[] = {
    {"Body/Backhoe/Frame/Beam", "Body/Backhoe/Paw FL"},
    {"Body/Backhoe/Frame/Beam", "Body/Backhoe/Paw FR"},
    {"Body/Backhoe/Swivel/Swivel Post", "Body/Backhoe/Swivel/Boom"},
    {"Body/Backhoe/Swivel/Boom/Boom Arm", "Body/Backhoe/Swivel/Boom/Stick"},
    {"Body/Backhoe/Swivel/Boom/Stick/Stick Arm", "Body/Backhoe/Swivel/Boom/Stick/Bucket L"},
    {"Body/Backhoe/Swivel/Boom/Stick/Stick Arm", "Body/Backhoe/Swivel/Boom/Stick/Bucket R"},
    {"Body/Backhoe/Paw FL/Leg", "Body/Backhoe/Paw FL/Foot"},
    {"Body/Shovel/Frame/Left Plate", "Body/Shovel/Pivot"},
    {"Trailers/trailer_1/Crane/Turret/Turret Mesh", "Trailers/trailer_1/Crane/Turret/Boom"},
    {"Trailers/trailer_1/Crane/Turret/Boom/Boom Mesh", "Trailers/trailer_1/Crane/Turret/Boom/Arm"},
    {"Trailers/trailer_1/Crane/Turret/Boom/Arm/Telescope/Telescope Mesh",
     "Trailers/trailer_1/Crane/Turret/Boom/Arm/Telescope/Tool"},
    {"Trailers/trailer_1/Crane/Pedestal", "Trailers/trailer_1/Paws/Paw L"},
    {"Trailers/trailer_1/Paws/Paw R/Leg R/Leg Mesh", "Trailers/trailer_1/Paws/Paw R/Leg R/Foot"},
};

}  // namespace

TEST(PivotFitTest, EveryImplementPartReachesThePinsOfThePartsHungOnIt) {
  ComponentRegistry registry;
  registerAllComponents(registry);
  EngineConfig config;
  config.assetsDir = std::string(FURROW_SOURCE_DIR) + "/assets";
  Engine engine(registry, config);
  ASSERT_TRUE(engine.loadSceneNow("yard").empty());
  Node* tractor = engine.scene().findPath("Tractor");
  ASSERT_NE(tractor, nullptr);
  for (const Fit& fit : kFits) {
    const Node* part = tractor->findPath(fit.part);
    const Node* pivot = tractor->findPath(fit.pivot);
    ASSERT_NE(part, nullptr) << fit.part;
    ASSERT_NE(pivot, nullptr) << fit.pivot;
    const MeshRenderer* r = part->getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr) << fit.part;
    std::string error;
    const auto mesh = loadGltf(config.assetsDir + "/models/" + r->mesh, error);
    ASSERT_TRUE(mesh) << error;
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    const Vec3 pin = part->inverseTransformPoint(pivot->position());
    const float slack = 0.03f;  // metres: a pin may sit at the very edge of its boss
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(pin[axis], low[axis] - slack) << fit.pivot << " on " << r->mesh << " axis " << axis;
      EXPECT_LE(pin[axis], high[axis] + slack)
          << fit.pivot << " on " << r->mesh << " axis " << axis;
    }
  }
}
