#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/scene/RegistryImpl.h"

using namespace furrow;

namespace {
struct Holder : Component {
  static constexpr const char* kTypeName = "Holder";
  Node* ram = nullptr;
  std::vector<Node*> wheels;
  Holder* partner = nullptr;
  template <class V>
  void fields(V& v) {
    v("ram", ram, kOptional);
    v("wheels", wheels, kOptional);
    v("partner", partner, kOptional);
  }
};
}  // namespace

// A machine that holds nodes the scene destroys must see them as absent afterwards, never as
// dangling pointers; vectors keep their length so index-matched lists stay matched.
TEST(ReferenceClearing, DestroyedNodesAndComponentsBecomeNull) {
  ComponentRegistry registry;
  registry.add<Holder>();
  Engine engine(registry);
  Scene& scene = engine.scene();
  Node& machine = scene.createNode("Machine");
  Node& ramRoot = scene.createNode("Ram");
  Node& ramRod = scene.createNode("Rod", &ramRoot);
  Node& wheel = scene.createNode("Wheel");
  Node& other = scene.createNode("Other");
  auto& holder = *static_cast<Holder*>(&registry.find("Holder")->create(machine));
  auto& partner = *static_cast<Holder*>(&registry.find("Holder")->create(other));
  holder.ram = &ramRod;
  holder.wheels = {&wheel, &ramRoot};
  holder.partner = &partner;

  scene.destroy(ramRoot);  // takes its child, the rod, with it
  scene.destroy(partner);
  engine.runFrame(0.02f);

  EXPECT_EQ(holder.ram, nullptr);
  ASSERT_EQ(holder.wheels.size(), 2u);
  EXPECT_EQ(holder.wheels[0], &wheel);
  EXPECT_EQ(holder.wheels[1], nullptr);
  EXPECT_EQ(holder.partner, nullptr);
  EXPECT_EQ(scene.findPath("Ram"), nullptr);
  EXPECT_EQ(other.getComponent<Holder>(), nullptr);
}
