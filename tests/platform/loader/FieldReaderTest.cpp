// Values and references read from a file land in the components' fields.

#include "LoaderFixture.h"

namespace furrow::test {
namespace {

// Shared by three tests, which compare against these literal values, so a change here must be
// matched there. The references deliberately point forwards, to a child and to a later root, and
// the comments inside the text are part of what the loader has to accept.
constexpr const char* kEverything = R"({
  "nodes": [
    { "name": "Rig", "tag": "Machine", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "scale": [2, 2, 2],
      "components": [ {
        "type": "Everything", "enabled": false,
        "flag": true, "count": -7, "speed": 2.5, "precise": 0.125, "label": "left",
        "v2": [1, 2], "v3": [1, 2, 3], "colour": [0.1, 0.2, 0.3, 1], "turn": [0, 0, 90],
        "key": "LeftShift", "gear": 2,
        "target": "Rig/Arm",   // a child written after this component
        "body": "Shed",        // a later node; its first component is not a Body
        "spare": null, "horn": "big",
        "spokes": [ { "node": "Shed", "radius": 0.6, "pins": [1, 2] }, { "node": "./Rig/" } ],
        "marks": ["Shed", "Rig/Arm"], "keys": ["A", "Keypad8"], "lamps": [true, false, true]
      } ],
      "children": [ { "name": "Arm" } ] },
    /* switched off, and holding a subclass of Body */
    { "name": "Shed", "active": false,
      "components": [ { "type": "Binding" }, { "type": "HeavyBody", "mass": 42 } ] }
  ]
})";

// Checks the plain values, one field of each kind. The component is written as disabled and its
// fields are still expected to be filled.
TEST_F(LoaderTest, EveryFieldKindLands) {
  ASSERT_TRUE(load(kEverything)) << allErrors();
  auto& e = get<Everything>("Rig");
  EXPECT_FALSE(e.enabled());
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -7);
  EXPECT_FLOAT_EQ(e.speed, 2.5f);
  EXPECT_DOUBLE_EQ(e.precise, 0.125);
  EXPECT_EQ(e.label, "left");
  EXPECT_EQ(e.v2, Vec2(1, 2));
  EXPECT_EQ(e.v3, Vec3(1, 2, 3));
  EXPECT_EQ(e.colour, Vec4(0.1f, 0.2f, 0.3f, 1));
  // A quarter turn about z carries the x axis onto the y axis; comparing the rotated vector with a
  // tolerance avoids depending on how the rotation is stored.
  EXPECT_TRUE(approxEqual(e.turn * Vec3(1, 0, 0), Vec3(0, 1, 0)));  // 90° about z
  EXPECT_EQ(e.key, Key::LeftShift);
  // The text gives the enum as the number 2, whereas keys are given by name.
  EXPECT_EQ(e.gear, Gearbox::Reverse);
  EXPECT_EQ(e.horn->name, "big");
  EXPECT_EQ(e.spare, nullptr);
  EXPECT_EQ(e.keys, (std::vector<Key>{Key::A, Key::Keypad8}));
  EXPECT_EQ(e.lamps, (std::vector<bool>{true, false, true}));
}

TEST_F(LoaderTest, ReferencesResolveForwardAndByComponentType) {
  ASSERT_TRUE(load(kEverything)) << allErrors();
  auto& e = get<Everything>("Rig");
  EXPECT_EQ(e.target, &node("Rig/Arm"));
  // Shed lists a Binding before its HeavyBody, so the lookup has to pass over the first component
  // and accept a subclass of the field's type. That Shed is inactive must not matter.
  EXPECT_EQ(e.body, node("Shed").getComponent<HeavyBody>());
  EXPECT_FLOAT_EQ(e.body->mass, 42);
  ASSERT_EQ(e.spokes.size(), 2u);
  // The same path gives a node here and a component for `body`: the type of the field decides what
  // is looked up.
  EXPECT_EQ(e.spokes[0].node, &node("Shed"));
  EXPECT_FLOAT_EQ(e.spokes[0].radius, 0.6f);
  EXPECT_EQ(e.spokes[0].pins, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.spokes[1].node, &node("Rig"));  // "./Rig/" is tidied to "Rig"
  EXPECT_FLOAT_EQ(e.spokes[1].radius, 0.4f);  // left at its default
  EXPECT_EQ(e.marks, (std::vector<Node*>{&node("Shed"), &node("Rig/Arm")}));
}

// Of two nodes on one path the first, depth first, is meant: a first "Shed" without the child
// named gives way to a later one that has it, and a name that only begins another does not match.
TEST_F(LoaderTest, AReferenceToASharedNameFindsTheFirstNodeOnItsPath) {
  // The roots are, in order, R, a Shed whose Door has no children, a Shed whose Door holds a Bolt,
  // and Sh with a child ed. TARGET is a placeholder that withTarget replaces for each load.
  constexpr const char* kSheds = R"({ "nodes": [
      { "name": "R", "components": [ { "type": "Everything", "target": "TARGET",
                                       "spare": "Shed", "marks": ["Shed/Door", "Sh/ed"] } ] },
      { "name": "Shed", "children": [ { "name": "Door" }, { "name": "Doormat" } ] },
      { "name": "Shed", "children": [ { "name": "Door", "children": [ { "name": "Bolt" } ] } ] },
      { "name": "Sh", "children": [ { "name": "ed" } ] } ] })";
  auto withTarget = [&](const std::string& target) {
    std::string text = kSheds;
    return text.replace(text.find("TARGET"), 6, target);
  };
  ASSERT_TRUE(load(withTarget("Shed/Door/Bolt"))) << allErrors();
  const auto& roots = engine.scene().roots();
  ASSERT_EQ(roots.size(), 4u);
  auto& e = get<Everything>("R");
  // The first Shed does have a Door, but no Bolt below it, so the search must back out of that
  // branch and go on to the second Shed.
  EXPECT_EQ(e.target, roots[2]->children()[0]->children()[0]);
  EXPECT_EQ(e.spare, roots[1]);
  // "Shed/Door" is complete in the first Shed and stays there. "Sh/ed" must match name by name, so
  // it reaches the last root's child and neither Shed.
  EXPECT_EQ(e.marks, (std::vector<Node*>{roots[1]->children()[0], roots[3]->children()[0]}));
  // In turn: the beginning of a root's name, the beginning of a child's name, one step below a
  // leaf, and a child's name without its parent. Each load must fail with exactly one error, so
  // errors may not pile up from one load to the next.
  for (const char* missing : {"She", "Shed/Do", "Shed/Door/Bolt/Nut", "Door"}) {
    EXPECT_FALSE(load(withTarget(missing))) << missing;
    ASSERT_EQ(errors.size(), 1u) << allErrors();
    EXPECT_NE(errors[0].reason.find("no node \"" + std::string(missing) + "\""), std::string::npos)
        << allErrors();
  }
}

// Rig covers the values that are written out; Arm, which has only a name, shows the default tag.
TEST_F(LoaderTest, NodeValuesLand) {
  ASSERT_TRUE(load(kEverything)) << allErrors();
  Node& rig = node("Rig");
  EXPECT_EQ(rig.tag(), "Machine");
  EXPECT_EQ(rig.localPosition(), Vec3(1, 2, 3));
  EXPECT_TRUE(approxEqual(rig.localEulerAngles(), Vec3(0, 90, 0)));
  EXPECT_EQ(rig.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(node("Rig/Arm").tag(), "Untagged");
  EXPECT_FALSE(node("Shed").activeSelf());
  EXPECT_TRUE(rig.activeSelf());
}

// Shed and its Body exist and have been through a frame before the load, so the text's references
// can be met from two places: its own nodes and the scene it joins.
TEST_F(LoaderTest, TextJoinsARunningSceneAndAwakesAfterItsFields) {
  Node& shed = engine.scene().createNode("Shed");
  shed.addComponent<Body>().mass = 7;
  engine.runFrame(0.02f);
  // Reader comes first and points at a Body that only the later node of the text sets.
  ASSERT_TRUE(load(R"({ "nodes": [
      { "name": "R", "components": [ { "type": "Reader", "body": "Barn" } ] },
      { "name": "Old", "components": [ { "type": "Reader", "body": "Shed" } ] },
      { "name": "Barn", "components": [ { "type": "Body", "mass": 12 } ] } ] })"))
      << allErrors();
  // Seeing 12 from R, the first node, proves that Awake waits until the fields of later nodes are
  // set too, and not just the component's own.
  EXPECT_FLOAT_EQ(get<Reader>("R").massSeenInAwake, 12);
  EXPECT_EQ(get<Reader>("Old").body, shed.getComponent<Body>());  // a node the scene had
  EXPECT_FLOAT_EQ(get<Reader>("Old").massSeenInAwake, 7);
}

// Here the text is a single node object without a "nodes" list, and that node is the root its
// paths start from.
TEST_F(LoaderTest, APrefabShapedTextResolvesFromItsOwnRoot) {
  ASSERT_TRUE(load(R"({ "name": "Lone", "components": [ { "type": "Reader", "body": "." } ],
                        "children": [ { "name": "Hub" } ],
                        "position": [0, 1, 0] })") == false);
  // "." is the root itself, which has no Body: the error says so, and nothing was added.
  ASSERT_EQ(errors.size(), 1u) << allErrors();
  EXPECT_NE(errors[0].reason.find("node \"Lone\" has no Body component"), std::string::npos);
  // The node and its child were readable, yet one unresolved reference keeps the whole text out of
  // the scene.
  EXPECT_TRUE(engine.scene().roots().empty());
  ASSERT_TRUE(load(R"({ "name": "Lone", "components": [ { "type": "Reader", "body": "" },
                                                         { "type": "Body", "mass": 3 } ] })"))
      << allErrors();
  // The Body is written after the Reader on the same node, so its mass must be set before the
  // Reader's Awake runs.
  EXPECT_FLOAT_EQ(get<Reader>("Lone").massSeenInAwake, 3);
}

}  // namespace
}  // namespace furrow::test
