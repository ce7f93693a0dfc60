/*
 * Checks how a Button turns the names in its settings into calls on another component, when that
 * binding happens, and how a bad name is reported. Horn writes down each call in order, and its
 * fields() offers the operations under the names the buttons use. A button binds in start, or
 * earlier if it is pressed before the first frame.
 */
#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "platform/scene/RegistryImpl.h"
#include "platform/ui/Button.h"

using namespace furrow;
using furrow::test::MediaFixture;

namespace {

// A stand-in for a game component with public operations.
struct Horn : Component {
  static constexpr const char* kTypeName = "Horn";
  std::vector<std::string> calls;
  void Honk() { calls.push_back("Honk"); }
  void Quiet() { calls.push_back("Quiet"); }
  void SetLevel(float) { calls.push_back("SetLevel"); }
  template <class V>
  void fields(V& v) {
    v.op("Honk", &Horn::Honk);
    v.op("Quiet", &Horn::Quiet);
    v.op("SetLevel", &Horn::SetLevel);
  }
};

class ButtonTest : public MediaFixture {
 protected:
  // Member initialisers run before this body, so horn is already on its node when its type is
  // registered. The buttons come later and can find the type by name.
  ButtonTest() { registry.add<Horn>(); }
  Button& button(const std::string& press, const std::string& release,
                 const std::string& type = "Horn") {
    // The node "B" under "UI" is why log lines are expected to name the button 'UI/B'.
    auto& b = node("B", &ui).addComponent<Button>();
    b.target = &tractor;
    b.component = type;
    b.onPress = press;
    b.onRelease = release;
    return b;
  }
  // tractor must be declared before horn, which is initialised from it.
  Node& tractor = node("Tractor");
  Horn& horn = tractor.addComponent<Horn>();
  Node& ui = node("UI");
};

TEST_F(ButtonTest, PressAndReleaseCallTheBoundOperations) {
  Button& b = button("Honk", "Quiet");
  runFrames(1);  // start binds
  b.press();
  EXPECT_TRUE(b.pressed());
  b.release();
  EXPECT_FALSE(b.pressed());
  b.release();  // not held: nothing
  EXPECT_EQ(horn.calls, (std::vector<std::string>{"Honk", "Quiet"}));
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(ButtonTest, PressBeforeTheFirstFrameBindsThenAndEmptyOperationsDoNothing) {
  Button& b = button("", "Honk");
  b.press();  // an input script may press in frame 1, before start steps
  b.release();
  EXPECT_EQ(horn.calls, (std::vector<std::string>{"Honk"}));
  runFrames(1);
  EXPECT_TRUE(log().lines().empty());
}

// target is left unset, so the component is looked up on the button's own node.
TEST_F(ButtonTest, ButtonWithoutTargetCallsItsOwnNode) {
  auto& h = ui.addComponent<Horn>();
  auto& b = ui.addComponent<Button>();
  b.component = "Horn";
  b.onPress = "Honk";
  b.press();
  EXPECT_EQ(h.calls.size(), 1u);
}

TEST_F(ButtonTest, BadBindingLogsOneLineAndTheButtonStaysHarmless) {
  struct Case {
    const char* press;
    const char* type;
    const char* expected;
  };
  for (const Case& c : {Case{"Hoot", "Horn", "Horn has no operation 'Hoot'"},
                        Case{"Honk", "Tractor_01", "no component 'Tractor_01' on 'Tractor'"},
                        Case{"Honk", "", "no component type set for operation 'Honk'"}}) {
    // The log is shared by the cases, and each one counts its own lines. log() gives a const view,
    // so clearing goes through the engine.
    engine->log().clear();
    Button& b = button(c.press, "", c.type);
    runFrames(1);
    b.press();
    b.release();
    b.press();
    EXPECT_TRUE(horn.calls.empty());
    // One line is expected although start and three calls each meet the bad binding. ASSERT is
    // needed because the next line reads the first entry.
    ASSERT_EQ(log().lines().size(), 1u) << c.expected;
    const std::string& line = log().lines()[0].text;
    EXPECT_EQ(line.rfind("Button 'UI/B': ", 0), 0u) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    scene().destroy(b.node());
    runFrames(1);
  }
}

// SetLevel takes a float and a button has no argument to give. The binding itself succeeds and
// only the call fails, so the line appears on press.
TEST_F(ButtonTest, OperationNeedingAnArgumentLogsWhenCalled) {
  Button& b = button("SetLevel", "");
  b.press();
  EXPECT_TRUE(horn.calls.empty());
  EXPECT_EQ(logLinesWith("Button 'UI/B': SetLevel: cannot read"), 1);
}

// Hiding a parent counts as letting go: onRelease runs, so what the press began is also ended.
TEST_F(ButtonTest, HeldButtonIsReleasedWhenItsScreenGoesAway) {
  Button& b = button("Honk", "Quiet");
  b.press();
  ui.setActive(false);  // the dashboard is hidden while the player holds the button
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(horn.calls, (std::vector<std::string>{"Honk", "Quiet"}));
}

TEST_F(ButtonTest, InputScriptsReachPressThroughTheRegistry) {
  Button& b = button("Honk", "Quiet");
  std::string error;
  // findOp returns a callable that takes the argument as text. An operation without arguments gets
  // empty text.
  BoundOp press = registry.findOp(b, "press", error);
  ASSERT_TRUE(press) << error;
  EXPECT_TRUE(press("", error));
  EXPECT_EQ(horn.calls, (std::vector<std::string>{"Honk"}));
  for (const char* type : {"AudioSource", "MeshRenderer", "Light", "Camera", "ParticleEffect",
                           "Canvas", "Image", "Text", "Button"})
    EXPECT_NE(registry.find(type), nullptr) << type;
}

}  // namespace
