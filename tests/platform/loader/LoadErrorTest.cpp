// Every kind of bad input gives one error naming the file, the place and the reason, and the
// scene gets none of the file.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LoaderFixture.h"

namespace furrow::test {
namespace {

// The fields are matched with differing strictness: `where` must equal the reported place,
// `fileEnd` need only be the tail of the file name, since prefab files are named with their
// folders, and `reason` may stand anywhere in the message. `name` becomes part of the test's name,
// so it must be unique and free of spaces and punctuation.
struct BadCase {
  const char* name;
  std::string text;
  std::string fileEnd;  // the end of the file the error names
  std::string where;
  std::string reason;  // a part of the reason
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of BadCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

// One node "A" holding `components`, as scene text.
std::string nodeWith(const std::string& components) {
  // The spacing here counts. The text before `components` is 44 characters, and in
  // NumberBeyondADouble 26 more precede 1e400, which gives the column 71 that row expects.
  return R"({ "nodes": [ { "name": "A", "components": [ )" + components + " ] } ] }";
}

// Nodes nested `depth` deep, each the only child of the one above.
std::string nestedNodes(int depth) {
  // The outer object and its list are two JSON levels and each node adds two more, so with a limit
  // of 256 the 128th node is already too deep. A depth of 15000 goes far past that.
  std::string text = R"({ "nodes": [ )";
  for (int i = 0; i < depth; ++i) text += R"({ "name": "n", "children": [ )";
  for (int i = 0; i < depth; ++i) text += "] }";
  return text + " ] }";
}

std::vector<BadCase> badCases() {
  // Near-alike rows fail at different stages. 1e400 exceeds a double, so parsing itself fails,
  // while 1e39 fits a double but not a float and is refused only when the field is read, so that
  // row has a place. The two rows that place a faulty prefab twice still expect a single error. In
  // the last row "./Hub/" is taken before "Hub" because '.' sorts before 'H', so the error falls
  // on "Hub".
  return {
      // Hostile numbers, depths and names: each an error, never a crash or a quiet infinity.
      {"NumberBeyondADouble", nodeWith(R"({ "type": "Body", "mass": 1e400 })"), "t.json", "",
       "number 1e400 is beyond the range of numbers at line 1, column 71"},
      {"NumberBeyondAFloat", nodeWith(R"({ "type": "Body", "mass": 1e39 })"), "t.json",
       "/nodes/0/components/0/mass", "beyond the range of a float"},
      {"PositionBeyondAFloat", R"({ "nodes": [ { "name": "A", "position": [0, -4e38, 0] } ] })",
       "t.json", "/nodes/0/position", "beyond the range of a float"},
      {"ScaleBeyondAFloat", R"({ "nodes": [ { "name": "A", "scale": [1, 1, 1e300] } ] })", "t.json",
       "/nodes/0/scale", "beyond the range of a float"},
      {"TinyFixedStep", R"({ "settings": { "fixedStep": 1e-9 } })", "t.json", "/settings/fixedStep",
       "settings.fixedStep must lie between 0.001"},
      {"NodesNestedTooDeep", nestedNodes(15000), "t.json", "",
       "JSON nested deeper than 256 levels at line 1"},
      {"AssetOutsideItsFolder", nodeWith(R"({ "type": "Binding", "horn": "../../etc/passwd" })"),
       "t.json", "/nodes/0/components/0/horn", "a name under the assets folder, without '..'"},
      {"AbsoluteAssetName", nodeWith(R"({ "type": "Binding", "horn": "/etc/passwd" })"), "t.json",
       "/nodes/0/components/0/horn", "a name under the assets folder"},
      {"BrokenJson", "{ \"nodes\": [\n  { \"name\": \"A\", }\n] }", "t.json", "",
       "JSON syntax error at line 2, column 18: unexpected '}'"},
      {"UnknownComponentType", nodeWith(R"({ "type": "Tractr" })"), "t.json",
       "/nodes/0/components/0/type", "unknown component type \"Tractr\""},
      {"UnknownField", nodeWith(R"({ "type": "Body", "mas": 3 })"), "t.json",
       "/nodes/0/components/0/mas", "A: Body has no field \"mas\""},
      {"WrongType", nodeWith(R"({ "type": "Body", "mass": "heavy" })"), "t.json",
       "/nodes/0/components/0/mass", "A: Body.mass: expected a number, found text \"heavy\""},
      {"FractionForWholeNumber", nodeWith(R"({ "type": "Body", "count": 2.5 })"), "t.json",
       "/nodes/0/components/0/count", "expected a whole number"},
      {"ShortVector", nodeWith(R"({ "type": "Binding", "offset": [1, 2] })"), "t.json",
       "/nodes/0/components/0/offset", "expected a list of 3 numbers"},
      {"MissingNode", nodeWith(R"({ "type": "Reader", "body": "Nowhere" })"), "t.json",
       "/nodes/0/components/0/body", "A: Reader.body: no node \"Nowhere\" in the scene"},
      {"NodeWithoutThatComponent", nodeWith(R"({ "type": "Reader", "body": "A" })"), "t.json",
       "/nodes/0/components/0/body", "node \"A\" has no Body component"},
      {"NumberForNodePath", nodeWith(R"({ "type": "Reader", "body": 4 })"), "t.json",
       "/nodes/0/components/0/body", "expected a node path or null"},
      {"UnknownKeyName", nodeWith(R"({ "type": "Binding", "key": "Hyper" })"), "t.json",
       "/nodes/0/components/0/key", "unknown key name \"Hyper\""},
      {"RequiredReferenceUnset", nodeWith(R"({ "type": "Reader" })"), "t.json",
       "/nodes/0/components/0/body", "A: Reader.body is required but not set"},
      {"RequiredReferenceNull", nodeWith(R"({ "type": "Reader", "body": null })"), "t.json",
       "/nodes/0/components/0/body", "A: Reader.body is required but not set"},
      {"RequiredInsideAList",
       nodeWith(R"({ "type": "Everything", "target": "A", "spokes": [ { "radius": 1 } ] })"),
       "t.json", "/nodes/0/components/0/spokes/0/node",
       "A: Everything.spokes[0].node is required but not set"},
      {"StateFieldSet", nodeWith(R"({ "type": "Binding", "presses": 3 })"), "t.json",
       "/nodes/0/components/0/presses", "Binding.presses is run-time state"},
      {"AssetThatCannotLoad", nodeWith(R"({ "type": "Binding", "horn": "missing" })"), "t.json",
       "/nodes/0/components/0/horn", "cannot load horn \"missing\": no such file"},
      {"UnknownNodeKey", R"({ "nodes": [ { "name": "A", "colour": 1 } ] })", "t.json",
       "/nodes/0/colour", "unknown node key \"colour\""},
      {"NodeWithoutName", R"({ "nodes": [ { "tag": "X" } ] })", "t.json", "/nodes/0/name",
       "a node needs a \"name\""},
      {"UnknownSetting", R"({ "settings": { "gravty": [0, -1, 0] } })", "t.json",
       "/settings/gravty", "settings has no field \"gravty\""},
      {"MissingPrefab", R"({ "nodes": [ { "prefab": "plough" } ] })", "t.json", "/nodes/0/prefab",
       "no prefab \"plough\""},
      {"PrefabOutsideItsFolder", R"({ "nodes": [ { "prefab": "../scenes/yard" } ] })", "t.json",
       "/nodes/0/prefab", "bad prefab name"},
      {"BrokenPrefabFile", R"({ "nodes": [ { "prefab": "broken" }, { "prefab": "broken" } ] })",
       "prefabs/broken.json", "", "JSON syntax error at line 3"},
      {"FaultInAPrefabPlacedTwice",
       R"({ "nodes": [ { "prefab": "faulty", "name": "F1" }, { "prefab": "faulty", "name": "F2" } ] })",
       "prefabs/faulty.json", "/components/0/mas", "Body has no field \"mas\""},
      {"PrefabCycle", R"({ "nodes": [ { "prefab": "loop_a" } ] })", "prefabs/loop_b.json",
       "/children/0/prefab", "prefab cycle: loop_a -> loop_b -> loop_a"},
      {"OverrideOfMissingNode",
       R"({ "nodes": [ { "prefab": "wheel", "overrides": { "Rim": { "active": false } } } ] })",
       "t.json", "/nodes/0/overrides/Rim", "no node \"Rim\" inside the prefab instance"},
      {"OverrideOfMissingComponent",
       R"({ "nodes": [ { "prefab": "wheel",
            "overrides": { "Hub": { "components": { "Binding": { "key": "A" } } } } } ] })",
       "t.json", "/nodes/0/overrides/Hub/components/Binding",
       "node \"Wheel/Hub\" has no Binding component"},
      {"OverrideReachingOneNodeTwice",
       R"({ "nodes": [ { "prefab": "wheel",
            "overrides": { "Hub": { "active": false }, "./Hub/": { "tag": "X" } } } ] })",
       // overrides are taken in the order of their paths' text
       "t.json", "/nodes/0/overrides/Hub", "names the same node as \"./Hub/\""},
  };
}

// WithParamInterface adds only GetParam(); LoaderTest already brings the ::testing::Test base,
// which TestWithParam would bring in a second time.
class BadInput : public LoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, GivesOneErrorAndLoadsNothing) {
  const BadCase& c = GetParam();
  // This node is here before the load so that the root count below can catch both kinds of damage:
  // a node added by the refused text, or a node lost from the running scene.
  engine.scene().createNode("Existing");
  EXPECT_FALSE(load(c.text));
  // This is an ASSERT because the next line indexes the list. A count above one fails too, so a
  // fault must not set off follow-on errors.
  ASSERT_EQ(errors.size(), 1u) << allErrors();
  const LoadError& e = errors[0];
  EXPECT_TRUE(e.file.ends_with(c.fileEnd)) << e.oneLine();
  EXPECT_EQ(e.where, c.where) << e.oneLine();
  EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.oneLine();
  ASSERT_EQ(engine.scene().roots().size(), 1u);
  engine.runFrame(0.02f);  // the trial left nothing behind to run
}

INSTANTIATE_TEST_SUITE_P(Loader, BadInput, ::testing::ValuesIn(badCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// A chain of prefabs each placing the next, far deeper than any farm needs: refused with the
// chain named, never a stack overflow.
TEST_F(LoaderTest, PrefabChainsDeeperThanTheLimitAreRefused) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("furrow-chain-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "prefabs");
  constexpr int kChain = 3000;
  auto file = [&](int i) {
    // Inserts one 'p' at position 0, so 7 becomes p7.json.
    return root / "prefabs" / (std::to_string(i).insert(0, 1, 'p') + ".json");
  };
  // File i places prefab i + 1, so p0 leads to p1 and on to p3000. Each stream is a temporary that
  // closes at the end of its statement, so its text is on disk before the load and only one file
  // is open at a time.
  for (int i = 0; i < kChain; ++i)
    std::ofstream(file(i)) << R"({ "name": "P", "children": [ { "prefab": "p)" << i + 1
                           << R"(" } ] })";
  // The last file places no prefab. The chain thus has neither a cycle nor a missing file, and
  // depth is the only thing left to refuse.
  std::ofstream(file(kChain)) << R"({ "name": "E" })";
  // Must come before the load, because prefab names are looked up under this root and the fixture
  // starts out with its own data folder.
  engine.assets().setRoot(root.string());
  EXPECT_FALSE(load(R"({ "nodes": [ { "prefab": "p0" } ] })"));
  ASSERT_EQ(errors.size(), 1u) << allErrors();
  EXPECT_NE(errors[0].reason.find("prefabs placed inside each other more than 32 deep: p0 -> "),
            std::string::npos)
      << errors[0].oneLine();
  EXPECT_TRUE(engine.scene().roots().empty());
  std::filesystem::remove_all(root);
}

// A scene file that fails to load while the game runs (a menu loading the next scene) leaves the
// running scene as it was, and says which file and where.
TEST_F(LoaderTest, AFailedLoadMidGameKeepsTheRunningScene) {
  engine.scene().createNode("Existing");
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("furrow-huge-" + std::to_string(getpid()) + ".json");
  std::ofstream(file)
      << "{ \"nodes\": [\n  { \"name\": \"A\", \"position\": [0, 1e400, 0] }\n] }\n";
  // This call returns its errors instead of filling the fixture's `errors`, and it reads from
  // disk, so the file in each error is the full path and not "t.json".
  const std::vector<LoadError> result = engine.loadSceneNow(file.string());
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].file, file.string());
  EXPECT_NE(result[0].reason.find("1e400 is beyond the range of numbers at line 2, column"),
            std::string::npos)
      << result[0].oneLine();
  // Finding the node by its path shows that the old scene is still in place; the frame after it
  // shows that the scene still runs.
  ASSERT_NE(engine.scene().findPath("Existing"), nullptr);
  engine.runFrame(0.02f);
  std::filesystem::remove(file);
}

TEST_F(LoaderTest, OneLineNamesFilePlaceAndReason) {
  // Reader's `body` is declared without kOptional, so leaving it out is an error by itself. The
  // expected line is the file, "at" with the place, then the reason, parted by colons.
  EXPECT_FALSE(load(nodeWith(R"({ "type": "Reader" })")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].oneLine(),
            "t.json: at /nodes/0/components/0/body: A: Reader.body is required but not set");
}

TEST_F(LoaderTest, EveryErrorOfAFileIsReported) {
  // Four faults, one in each component, over three nodes: a wrong type, an unknown component type,
  // a missing node and an unknown key. B's Reader stands before its child C in the text, yet
  // "Gone" is reported last, since nodes are looked up only after the whole file is read.
  EXPECT_FALSE(load(R"({ "nodes": [
      { "name": "A", "components": [ { "type": "Body", "mass": true }, { "type": "Nope" } ] },
      { "name": "B", "components": [ { "type": "Reader", "body": "Gone" } ],
        "children": [ { "name": "C", "components": [ { "type": "Binding", "key": "Q1" } ] } ] }
  ] })"));
  // The places are compared as an ordered list, so a change in the order of the errors fails this
  // test as much as a lost one.
  std::vector<std::string> places;
  for (const auto& e : errors) places.push_back(e.where);
  // Values are checked as they are read, references in the second pass.
  EXPECT_EQ(places, (std::vector<std::string>{
                        "/nodes/0/components/0/mass", "/nodes/0/components/1/type",
                        "/nodes/1/children/0/components/0/key", "/nodes/1/components/0/body"}))
      << allErrors();
}

}  // namespace
}  // namespace furrow::test
