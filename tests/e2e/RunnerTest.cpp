// The runner in this process, on scenes built in code: script presses and calls reach the
// components, script mistakes become log lines or stop the run, and runs repeat exactly.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Runner.h"
#include "app/Spinner.h"
#include "platform/scene/RegistryImpl.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::runner {

using namespace furrow;

namespace {

// Stands in for the on-screen button until the UI has its own.
struct TestButton : Component {
  static constexpr const char* kTypeName = "Button";
  int presses = 0, releases = 0;
  template <class V>
  void fields(V& v) {
    v("presses", presses, kState);
    v.op("press", &TestButton::press);
    v.op("release", &TestButton::release);
  }
  void press() { ++presses; }
  void release() { ++releases; }
};

std::string tmpPath(const std::string& name) {
  std::filesystem::create_directories(FURROW_E2E_TMP "/runner");
  return std::string(FURROW_E2E_TMP "/runner") + "/" + name;
}

std::string writeFile(const std::string& name, const std::string& text) {
  std::string path = tmpPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RunnerFixture : ::testing::Test {
  RunnerFixture() {
    registry.add<Spinner>();
    registry.add<TestButton>();
  }
  // Runs `frames` frames of the code-built scene with `script`; false if a step failed.
  bool run(const std::string& script, uint64_t frames, RunOptions options = {}) {
    options.frames = frames;
    options.dt = 1.0f / 60.0f;
    if (!script.empty()) {
      options.inputFile = writeFile(
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".txt"),
          script);
    }
    runner = std::make_unique<Runner>(registry, options, out, err);
    if (!runner->prepare()) return false;
    buildScene(runner->engine());
    return runner->checkScript() && runner->play() && runner->finish();
  }
  void buildScene(Engine& engine) {
    Scene& scene = engine.resetScene("code");
    spinner = &scene.createNode("Turntable").addComponent<Spinner>();
    Node& canvas = scene.createNode("Canvas");
    button = &scene.createNode("Start Button", &canvas).addComponent<TestButton>();
    scene.createNode("Label", &canvas);
  }
  std::vector<std::string> logTexts() {
    std::vector<std::string> texts;
    for (const auto& l : runner->engine().log().lines()) texts.push_back(l.text);
    return texts;
  }

  ComponentRegistry registry;
  std::ostringstream out, err;
  std::unique_ptr<Runner> runner;
  Spinner* spinner = nullptr;
  TestButton* button = nullptr;
};

}  // namespace

TEST_F(RunnerFixture, ScriptPressesButtonsCallsOperationsAndHoldsKeys) {
  ASSERT_TRUE(
      run("2 press \"Canvas/Start Button\"\n"
          "3 release \"Canvas/Start Button\"\n"
          "2 call Turntable Spinner.SetSpeed 45\n"
          "5 key down R\n6 key up R\n",
          10));
  EXPECT_EQ(button->presses, 1);
  EXPECT_EQ(button->releases, 1);
  EXPECT_EQ(spinner->speed, 45.0f);
  // Reversed at frame 5: four frames one way, then five the other way at 45°/s.
  DumpJson fields = DumpJson::object();
  FieldWriter w(fields);
  spinner->fields(w);
  EXPECT_NEAR(fields["turned"].get<float>(), 90.0f / 60 + 3 * 45.0f / 60 - 6 * 45.0f / 60, 1e-3);
  EXPECT_TRUE(fields["reversed"].get<bool>());
  EXPECT_TRUE(logTexts().empty());
  EXPECT_EQ(err.str(), "");
}

TEST_F(RunnerFixture, ScriptMistakesOnExistingNodesAreLoggedAndTheRunGoesOn) {
  ASSERT_TRUE(
      run("# line 1\n"
          "2 press Canvas/Label\n"
          "3 call Turntable Spinner.SetSpeed fast\n"
          "3 call Canvas/Label Spinner.SetSpeed 4\n",
          5));
  std::string file = tmpPath("ScriptMistakesOnExistingNodesAreLoggedAndTheRunGoesOn.txt");
  EXPECT_EQ(logTexts(), (std::vector<std::string>{
                            file + ":2: node 'Canvas/Label' has no Button",
                            file + ":3: Turntable: cannot read 'fast' as the operation's argument",
                            file + ":4: node 'Canvas/Label' has no Spinner",
                        }));
  EXPECT_EQ(spinner->speed, 90.0f);
  EXPECT_EQ(runner->engine().frame(), 5u);
}

// A call of an operation or a type that does not exist is a mistake in the script itself, for
// a node's component as for a class-wide operation.
TEST_F(RunnerFixture, CallsOfMissingOperationsOrTypesFailBeforeTheFirstFrame) {
  EXPECT_FALSE(
      run("2 call Turntable Spinner.Spin\n"
          "3 call Turntable Plough.Lower\n"
          "4 call Turntable Spinner.SetSpeed 4\n"
          "4 classcall Spinner.SetSpeed 4\n"
          "4 classcall Plough.Lower 1 2\n",
          5));
  std::string file = tmpPath("CallsOfMissingOperationsOrTypesFailBeforeTheFirstFrame.txt");
  EXPECT_EQ(err.str(), file + ":1: Spinner has no operation 'Spin'\n" + file +
                           ":2: unknown component type 'Plough'\n" + file +
                           ":4: Spinner has no class-wide operation 'SetSpeed'\n" + file +
                           ":5: unknown component type 'Plough'\n");
  EXPECT_EQ(runner->engine().frame(), 0u);
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(RunnerFixture, PressOnAMissingNodeStopsTheRunWithOneLine) {
  EXPECT_FALSE(run("3 press \"Canvas/No Such\"\n", 10));
  std::string file = tmpPath("PressOnAMissingNodeStopsTheRunWithOneLine.txt");
  EXPECT_EQ(err.str(), file + ":1: no node 'Canvas/No Such' in scene 'code' at frame 3\n");
  EXPECT_EQ(runner->engine().frame(), 3u);
}

TEST_F(RunnerFixture, SameInputGivesTheSameDumpAndLog) {
  auto dumpOf = [&](const std::string& script, const std::string& name) {
    RunOptions o;
    o.dumpFile = tmpPath(name + ".json");
    o.logFile = tmpPath(name + ".log");
    o.dumpAt = {0, 90, 240};
    EXPECT_TRUE(run(script, 240, o));
    runner.reset();  // closes the log file
    return readFile(o.dumpFile);
  };
  const std::string script = "100 key down R\n101 key up R\n150 press Canvas/Label\n";
  std::string a = dumpOf(script, "same_a");
  std::string b = dumpOf(script, "same_b");
  std::string c = dumpOf("", "same_c");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  DumpJson d = DumpJson::parse(a);
  ASSERT_EQ(d["frames"].size(), 3u);
  EXPECT_EQ(d["frames"][2]["frame"], 240);
  // Four seconds: the turntable began its first rest at 3 s.
  EXPECT_EQ(d["frames"][2]["nodes"][0]["components"][0]["fields"]["rests"], 1);
  std::string file = tmpPath("SameInputGivesTheSameDumpAndLog.txt");
  EXPECT_EQ(readFile(tmpPath("same_a.log")),
            "150\t" + file + ":3: node 'Canvas/Label' has no Button\n");
}

}  // namespace e2e::runner
