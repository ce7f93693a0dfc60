// The state dump: node records and every kind of reflected field, written the way
// docs/state-dump.md says.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/loop/Engine.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/scene/StateDump.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::state_dump {

using namespace furrow;
using nlohmann::json;

namespace {

// The dump writes an enum field as its number, not its name: Auto comes third, so the expected
// JSON holds "mode": 2.
enum class Mode { Off, On, Auto };

// Not a component, just a struct with its own fields(), so it dumps as a nested JSON object, alone
// in `hub` or as an element of `hubs`.
struct Hub {
  float radius = 0.5f;
  Node* node = nullptr;
  template <class V>
  void fields(V& v) {
    v("radius", radius);
    v("node", node, kOptional);
  }
};

// Asset types as scene files know them; the dump needs only the name, where one is told.
template <class Self>
struct TestAsset {
  static constexpr const char* kAssetKind = "test asset";
  // Loading always fails with a reason, so the tests create assets as locals and point the fields
  // at them.
  static std::unique_ptr<Self> loadAsset(Assets&, const std::string&, std::string& error) {
    error = "made in code only";
    return nullptr;
  }
};
struct NamedAsset : TestAsset<NamedAsset> {
  std::string id = "engine.wav";
  const std::string& name() const { return id; }
};
// Without a name() the dump has nothing to write for the asset, so a field pointing at one comes
// out null even though the pointer is set.
struct NamelessAsset : TestAsset<NamelessAsset> {};

// The defaults are test data: WritesEveryKindOfField spells out most of them in its expected JSON,
// so changing a value or adding a field means changing that text too.
struct Sample : Component {
  static constexpr const char* kTypeName = "Sample";
  bool on = true;
  int count = -3;
  // 0.1f widened to double is about 0.100000001, so this matches the expected 0.1 only if the dump
  // writes the short float form.
  float f = 0.1f;
  double d = 0.25;
  std::string label = "say \"hi\"";
  Vec2 v2{1, 2};
  Vec3 v3{0.5f, -1, 3};
  Vec4 colour{1, 0.5f, 0, 1};
  Quat turn{0.8f, 0.6f, 0, 0};  // (w, x, y, z): about 73.74° about x
  Key key = Key::LeftShift;
  Key unset = Key::None;
  Mode mode = Mode::Auto;
  Node* target = nullptr;
  Node* missing = nullptr;
  Sample* other = nullptr;
  NamedAsset* sound = nullptr;
  NamelessAsset* texture = nullptr;
  Hub hub;
  // Two default Hubs, not one built from 2: an int does not convert to Hub, so the braces fall
  // back to the size constructor. `gears` below really is a list of two values.
  std::vector<Hub> hubs{2};
  std::vector<float> gears{1.5f, 2};
  int counter = 7;

  template <class V>
  void fields(V& v) {
    v("on", on);
    v("count", count);
    v("f", f);
    v("d", d);
    v("label", label);
    v("v2", v2);
    v("v3", v3);
    v("colour", colour);
    v("turn", turn);
    v("key", key);
    v("unset", unset);
    v("mode", mode);
    v("target", target);
    v("missing", missing, kOptional);
    v("other", other);
    v("sound", sound);
    v("texture", texture);
    v("hub", hub);
    v("hubs", hubs);
    v("gears", gears);
    v("counter", counter, kState);
    // An op goes through the same visitor as the fields but leaves no key in the dump; the exact
    // comparison of "fields" would fail on one.
    v.op("Poke", &Sample::Poke);
  }
  void Poke() {}
};

// Never added to the fixture's registry, so the dump can give only "?" as its type and no fields.
struct Unregistered : Component {};

struct DumpFixture : ::testing::Test {
  DumpFixture() {
    registry.add<Sample>();
    engine = std::make_unique<Engine>(registry);
  }
  // Each call starts a fresh dump, so its one capture is at frames[0]. Parsing the text also
  // proves it is valid JSON, since parse throws otherwise.
  json captureNow() {
    StateDump dump;
    dump.capture(*engine);
    return json::parse(dump.text());
  }
  // Declared before the engine, so it is destroyed after the engine built on it.
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(DumpFixture, NodesCarryPathFlagsAndTransforms) {
  Scene& scene = engine->scene();
  Node& rig = scene.createNode("Rig");
  rig.setLocalPosition({1, 2, 3});
  rig.setLocalEulerAngles({0, 90, 0});
  rig.setTag("Player");
  Node& arm = scene.createNode("Arm Left", &rig);
  arm.setLocalPosition({0, 0, 1});
  arm.setLocalScale({2, 2, 2});
  arm.setActive(false);
  scene.createNode("Second");
  engine->runFrame(0.25f);

  json d = captureNow();
  EXPECT_EQ(d["scene"], "empty");
  const json& frame = d["frames"][0];
  EXPECT_EQ(frame["frame"], 1);
  EXPECT_EQ(frame["time"], 0.25);
  EXPECT_EQ(frame["timeScale"], 1.0);
  ASSERT_EQ(frame["nodes"].size(), 3u);
  const json& a = frame["nodes"][1];  // parents first, children right after
  EXPECT_EQ(a["path"], "Rig/Arm Left");
  EXPECT_EQ(a["name"], "Arm Left");
  EXPECT_EQ(a["tag"], "Untagged");
  EXPECT_EQ(a["active"], false);
  EXPECT_EQ(a["activeInHierarchy"], false);
  EXPECT_EQ(a["localPosition"], json::parse("[0, 0, 1]"));
  EXPECT_EQ(a["localScale"], json::parse("[2, 2, 2]"));
  // One metre forward of a node turned 90° about y is one metre along +x.
  EXPECT_NEAR(a["position"][0].get<double>(), 2, 1e-6);
  // The arm's local (0, 0, 1) turns into (1, 0, 0) under the rig, which stands at (1, 2, 3): x
  // becomes 2 and z stays 3.
  EXPECT_NEAR(a["position"][2].get<double>(), 3, 1e-6);
  EXPECT_NEAR(a["rotation"]["euler"][1].get<double>(), 90, 1e-4);
  EXPECT_EQ(a["localRotation"]["quat"], json::parse("[0, 0, 0, 1]"));
  // Index 1 is y in x, y, z, w order: sin(90° / 2) = sqrt(0.5).
  EXPECT_NEAR(a["rotation"]["quat"][1].get<double>(), std::sqrt(0.5), 1e-6);
  EXPECT_EQ(frame["nodes"][0]["tag"], "Player");
  EXPECT_EQ(frame["nodes"][2]["path"], "Second");
  // Keys come in the documented order, not alphabetically.
  StateDump dump;
  dump.capture(*engine);
  // The raw text is needed here because nlohmann::json sorts object keys when it parses.
  const std::string text = dump.text();
  size_t at = 0;
  for (const char* key : {"\"path\"", "\"name\"", "\"tag\"", "\"active\"", "\"activeInHierarchy\"",
                          "\"localPosition\"", "\"position\"", "\"localRotation\"", "\"rotation\"",
                          "\"localScale\"", "\"components\""}) {
    // Each search starts at the previous hit, so a key found only earlier gives npos. The quotes
    // in the keys keep "active" from matching "activeInHierarchy".
    size_t next = text.find(key, at);
    EXPECT_NE(next, std::string::npos) << key << " out of order";
    at = next;
  }
}

TEST_F(DumpFixture, WritesEveryKindOfField) {
  Scene& scene = engine->scene();
  Node& body = scene.createNode("Body");
  Node& wheel = scene.createNode("Wheel FL", &body);
  Sample& s = body.addComponent<Sample>();
  Sample& t = wheel.addComponent<Sample>();
  s.target = &wheel;
  // A component pointer is written as the path of the node it sits on, here the same "Body/Wheel
  // FL" as `target`.
  s.other = &t;
  NamedAsset sound;
  NamelessAsset texture;
  s.sound = &sound;
  s.texture = &texture;
  s.hubs[1].node = &body;
  t.setEnabled(false);
  wheel.addComponent<Unregistered>();

  json d = captureNow();
  const json& body0 = d["frames"][0]["nodes"][0]["components"][0];
  EXPECT_EQ(body0["type"], "Sample");
  EXPECT_EQ(body0["enabled"], true);
  json expected = json::parse(R"({
    "on": true, "count": -3, "f": 0.1, "d": 0.25, "label": "say \"hi\"",
    "v2": [1, 2], "v3": [0.5, -1, 3], "colour": [1, 0.5, 0, 1],
    "key": "LeftShift", "unset": "None", "mode": 2,
    "target": "Body/Wheel FL", "missing": null, "other": "Body/Wheel FL",
    "sound": "engine.wav", "texture": null,
    "hub": {"radius": 0.5, "node": null},
    "hubs": [{"radius": 0.5, "node": null}, {"radius": 0.5, "node": "Body"}],
    "gears": [1.5, 2], "counter": 7
  })");
  // A copy, because `turn` is taken out and checked apart: its Euler angles need a tolerance,
  // while the rest must match exactly, with no key extra or absent.
  json fields = body0["fields"];
  json turn = fields["turn"];
  fields.erase("turn");
  EXPECT_EQ(fields, expected) << fields.dump(1);
  EXPECT_EQ(turn["quat"], json::parse("[0.6, 0, 0, 0.8]"));  // x, y, z, w
  // 2 * acos(0.8) is about 73.7398°.
  EXPECT_NEAR(turn["euler"][0].get<double>(), 73.7398, 1e-3);

  const json& wheelComps = d["frames"][0]["nodes"][1]["components"];
  ASSERT_EQ(wheelComps.size(), 2u);
  EXPECT_EQ(wheelComps[0]["enabled"], false);
  EXPECT_EQ(wheelComps[1], json::parse(R"({"type": "?", "enabled": true})"));
}

TEST_F(DumpFixture, HoldsOneEntryPerCaptureAndTheSceneItStartedIn) {
  StateDump dump;
  // Captured before any frame has run, so this entry has frame number 0.
  dump.capture(*engine);
  engine->runFrame(0.1f);
  engine->time().setTimeScale(0.5f);
  // The frame count and the time scale outlive the reset: the second entry shows frame 2 and 0.5,
  // with no nodes.
  engine->resetScene("other");
  engine->runFrame(0.1f);
  dump.capture(*engine);
  json d = json::parse(dump.text());
  EXPECT_EQ(dump.frameCount(), 2u);
  // The top-level name stays that of the first capture; the later scene is named in its own frame
  // entry.
  EXPECT_EQ(d["scene"], "empty");
  EXPECT_EQ(d["frames"][0]["frame"], 0);
  EXPECT_EQ(d["frames"][1]["frame"], 2);
  EXPECT_EQ(d["frames"][1]["scene"], "other");
  EXPECT_EQ(d["frames"][1]["timeScale"], 0.5);
  EXPECT_TRUE(d["frames"][1]["nodes"].empty());
  std::string error;
  // The directory does not exist, so the write returns false and the message leads with the path.
  EXPECT_FALSE(dump.writeFile("/nonexistent/dir/d.json", error));
  EXPECT_EQ(error, "/nonexistent/dir/d.json: cannot write the state dump");
}

}  // namespace e2e::state_dump
