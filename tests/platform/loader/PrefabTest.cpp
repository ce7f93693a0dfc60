// Prefab instances: each a tree of its own, with overrides written over the prefab's values.
// The fixture prefabs: tractor (Everything on the root, a Body child, two wheel instances, one
// with an override) and wheel (a Reader pointing at its own Hub).

#include "LoaderFixture.h"

namespace furrow::test {
namespace {

// Keys under "overrides" are node paths inside the instance, with "" for its root, and components
// are picked by type name. The comment line within is part of the JSON text, which the loader
// skips.
constexpr const char* kTwoTractors = R"({ "nodes": [
  { "name": "Marker" },
  { "prefab": "tractor", "name": "Tractor A", "position": [0, 0, 5] },
  { "prefab": "tractor", "name": "Tractor B", "active": false,
    "overrides": {
      "": { "tag": "Spare",
            // written in this file, so the paths start at the scene root
            "components": { "Everything": { "spare": "Marker", "target": "Tractor A/Body" } } },
      "Body": { "position": [0, 2, 0], "components": { "Body": { "mass": 1200 } } },
      "Wheel L/Hub": { "components": { "Body": { "enabled": false } } }
    },
    "components": [ { "type": "Body", "mass": 5 } ],
    "children": [ { "name": "Hitch" } ] }
] })";

class PrefabTest : public LoaderTest {
 protected:
  // Runs before each test, so each starts from a freshly loaded scene. A failed ASSERT here keeps
  // the test body from running.
  void SetUp() override { ASSERT_TRUE(load(kTwoTractors)) << allErrors(); }
};

TEST_F(PrefabTest, TwoInstancesAreIndependentTrees) {
  EXPECT_NE(&node("Tractor A/Body"), &node("Tractor B/Body"));
  // Tractor A has no overrides, so its 900 is the prefab's own value, while 1200 is B's override.
  // If the instances shared a node or a component, both would read the same.
  EXPECT_FLOAT_EQ(get<Body>("Tractor A/Body").mass, 900);
  EXPECT_FLOAT_EQ(get<Body>("Tractor B/Body").mass, 1200);
  EXPECT_EQ(node("Tractor A/Body").localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(node("Tractor B/Body").localPosition(), Vec3(0, 2, 0));
  EXPECT_EQ(node("Tractor A").localPosition(), Vec3(0, 0, 5));
  EXPECT_EQ(node("Tractor A").tag(), "Player");
  EXPECT_EQ(node("Tractor B").tag(), "Spare");
  EXPECT_TRUE(node("Tractor A").activeSelf());
  EXPECT_FALSE(node("Tractor B").activeSelf());
  EXPECT_TRUE(get<Body>("Tractor A/Wheel L/Hub").enabled());
  EXPECT_FALSE(get<Body>("Tractor B/Wheel L/Hub").enabled());
}

TEST_F(PrefabTest, PrefabReferencesStayInsideTheirInstance) {
  auto& a = get<Everything>("Tractor A");
  auto& b = get<Everything>("Tractor B");
  // The prefab holds one path text for both tractors, and it is resolved from the root of each
  // instance. Resolved from the scene root, it could not give a different node for each.
  EXPECT_EQ(a.target, &node("Tractor A/Body"));
  EXPECT_EQ(a.body, &get<Body>("Tractor A/Body"));
  EXPECT_EQ(b.body, &get<Body>("Tractor B/Body"));
  ASSERT_EQ(b.spokes.size(), 1u);
  EXPECT_EQ(a.spokes[0].node, &node("Tractor A/Wheel L/Hub"));
  EXPECT_EQ(b.spokes[0].node, &node("Tractor B/Wheel L/Hub"));
}

TEST_F(PrefabTest, OverrideReferencesStartAtTheSceneRoot) {
  auto& b = get<Everything>("Tractor B");
  EXPECT_EQ(b.target, &node("Tractor A/Body"));  // the override won over the prefab's "Body"
  // Marker lies outside the tractor, so it can be found only if the override's path is read from
  // the scene root.
  EXPECT_EQ(b.spare, &node("Marker"));
  EXPECT_EQ(get<Everything>("Tractor A").spare, nullptr);
}

TEST_F(PrefabTest, NestedPrefabsKeepTheirOwnValuesAndTheirParentsOverrides) {
  for (const char* tractor : {"Tractor A", "Tractor B"}) {
    std::string t = tractor;
    EXPECT_EQ(get<Reader>(t + "/Wheel L").body, &get<Body>(t + "/Wheel L/Hub"));
    EXPECT_EQ(get<Reader>(t + "/Wheel R").body, &get<Body>(t + "/Wheel R/Hub"));
    // Both wheels come from one prefab. 20 is the wheel's own mass and 30 the tractor's override
    // for the right one. B's override of the left hub sets only `enabled`, so its mass stays 20.
    EXPECT_FLOAT_EQ(get<Body>(t + "/Wheel L/Hub").mass, 20);
    EXPECT_FLOAT_EQ(get<Body>(t + "/Wheel R/Hub").mass, 30);
    EXPECT_EQ(node(t + "/Wheel R").localPosition(), Vec3(1, 0, 0));
  }
}

TEST_F(PrefabTest, ExtraComponentsAndChildrenJoinTheInstanceRoot) {
  Node& b = node("Tractor B");
  // The prefab's Everything comes first and the Body from the scene file is appended, hence index
  // 1. It is a new component on the root, apart from the child node that is also named Body.
  ASSERT_EQ(b.components().size(), 2u);
  EXPECT_EQ(std::string(b.components()[1]->typeName()), "Body");
  EXPECT_FLOAT_EQ(static_cast<Body&>(*b.components()[1]).mass, 5);
  EXPECT_NE(b.findChild("Hitch"), nullptr);
  EXPECT_EQ(node("Tractor A").findChild("Hitch"), nullptr);
  EXPECT_EQ(node("Tractor A").components().size(), 1u);
}

TEST_F(LoaderTest, AMissingRequiredReferenceInAPrefabNamesTheInstance) {
  // The null replaces the reference that the wheel prefab sets. Though the override stands in the
  // scene text, the error gives the place of the field in the prefab file, and only the node name
  // in the reason tells which instance is meant.
  EXPECT_FALSE(load(R"({ "nodes": [ { "prefab": "wheel", "name": "Spare Wheel",
      "overrides": { "": { "components": { "Reader": { "body": null } } } } } ] })"));
  ASSERT_EQ(errors.size(), 1u) << allErrors();
  EXPECT_TRUE(errors[0].file.ends_with("prefabs/wheel.json"));
  EXPECT_EQ(errors[0].where, "/components/0/body");
  EXPECT_EQ(errors[0].reason, "Spare Wheel: Reader.body is required but not set");
}

}  // namespace
}  // namespace furrow::test
