// Input: the per-frame snapshot of keys, mouse buttons and axes, fed through a scripted backend
// the way a replay feeds it.

#include <limits>
#include <set>

#include "EngineFixture.h"

using namespace furrow;
using namespace furrow::test;

namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { in.setBackend(&script); }
  void frame(float dt = 0.02f) { in.beginFrame(++frameNo, dt); }
  // Runs frames of `dt` until frame `last`, giving the axis value after each.
  std::vector<float> axisUntil(Axis a, uint64_t last, float dt) {
    std::vector<float> out;
    while (frameNo < last) {
      frame(dt);
      out.push_back(in.getAxis(a));
    }
    return out;
  }

  TestInput script;
  Input in;
  uint64_t frameNo = 0;
};

struct KeyState {
  bool held, down, up;
  bool operator==(const KeyState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const KeyState& s) {
  return os << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

KeyState stateOf(const Input& in, Key k) {
  return {in.getKey(k), in.getKeyDown(k), in.getKeyUp(k)};
}

void expectSeries(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

}  // namespace

TEST_F(InputTest, KeysAreHeldWentDownOrWentUpPerFrame) {
  // Frame by frame: the events of the frame, then the state the frame sees.
  script.key(2, Key::E, true);
  script.key(4, Key::E, false);
  script.key(6, Key::E, true);  // pressed and released within one frame
  script.key(6, Key::E, false);
  script.key(7, Key::E, true);
  script.key(8, Key::E, true);   // a repeat while held is not a new press
  script.key(9, Key::E, false);  // released and pressed again within one frame
  script.key(9, Key::E, true);
  script.key(10, Key::E, false);
  script.key(10, Key::E, false);  // a release of a key that is up says nothing more
  const KeyState want[] = {
      {false, false, false},  // 1
      {true, true, false},    // 2
      {true, false, false},   // 3
      {false, false, true},   // 4
      {false, false, false},  // 5
      {false, true, true},    // 6
      {true, true, false},    // 7
      {true, false, false},   // 8
      {true, true, true},     // 9
      {false, false, true},   // 10
      {false, false, false},  // 11
  };
  for (const KeyState& w : want) {
    frame();
    EXPECT_EQ(stateOf(in, Key::E), w) << "frame " << frameNo;
    EXPECT_EQ(stateOf(in, Key::F), (KeyState{false, false, false})) << "frame " << frameNo;
  }
}

TEST_F(InputTest, UnsetKeyIsNeverHeld) {
  script.key(1, Key::None, true);
  frame();
  EXPECT_EQ(stateOf(in, Key::None), (KeyState{false, false, false}));
  EXPECT_FALSE(in.anyKey());
  script.key(2, Key::LeftShift, true);
  frame();
  EXPECT_TRUE(in.anyKey());
}

TEST(KeyNames, EveryKeyHasADistinctNameThatRoundTrips) {
  std::set<std::string_view> seen;
  for (int i = 0; i < kKeyCount; ++i) {
    Key k = static_cast<Key>(i);
    std::string_view name = keyName(k);
    EXPECT_FALSE(name.empty()) << "key " << i;
    EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
    EXPECT_EQ(keyFromName(name), k) << name;
  }
  EXPECT_EQ(keyName(Key::LeftShift), "LeftShift");
  EXPECT_EQ(keyName(Key::Keypad8), "Keypad8");
  EXPECT_EQ(keyName(Key::F12), "F12");
  for (std::string_view unknown : {"", "Bogus", "leftshift", "LeftShift ", "Count", "F13"})
    EXPECT_EQ(keyFromName(unknown), std::nullopt) << "'" << unknown << "'";
}

TEST(AxisNames, RoundTrip) {
  for (int i = 0; i < kAxisCount; ++i)
    EXPECT_EQ(axisFromName(axisName(static_cast<Axis>(i))), static_cast<Axis>(i));
  EXPECT_EQ(axisName(Axis::MouseScrollWheel), "Mouse ScrollWheel");
  EXPECT_EQ(axisFromName("vertical"), std::nullopt);
}

TEST_F(InputTest, DrivingAxesEaseInAndOut) {
  // 3 units a second at 0.1 s frames: 0.3 a frame, held at 1, back at the same rate.
  script.key(1, Key::W, true);
  script.key(5, Key::W, false);
  expectSeries(axisUntil(Axis::Vertical, 8, 0.1f), {0.3f, 0.6f, 0.9f, 1, 0.7f, 0.4f, 0.1f, 0});
}

TEST_F(InputTest, ReversingSnapsThroughZero) {
  // From full ahead, S after W: the value drops to 0 at once and eases on from there.
  script.key(1, Key::D, true);
  script.key(5, Key::D, false);
  script.key(5, Key::LeftArrow, true);
  expectSeries(axisUntil(Axis::Horizontal, 8, 0.1f),
               {0.3f, 0.6f, 0.9f, 1, -0.3f, -0.6f, -0.9f, -1});
}

TEST_F(InputTest, AxesStayWithinOneAndCombineTheirKeys) {
  script.key(1, Key::W, true);
  script.key(1, Key::UpArrow, true);  // two keys the same way do not add up
  expectSeries(axisUntil(Axis::Vertical, 3, 0.5f), {1, 1, 1});
  script.key(4, Key::S, true);  // both ways at once: no target, back toward 0
  expectSeries(axisUntil(Axis::Vertical, 4, 0.1f), {0.7f});
  // A long frame swings all the way the other way, and no further.
  script.key(5, Key::W, false);
  script.key(5, Key::UpArrow, false);
  frame(2.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::Vertical), -1.0f);
}

TEST_F(InputTest, ScriptedAxisOverridesTheKeyboardUntilReleased) {
  script.key(1, Key::W, true);
  script.axis(2, Axis::Vertical, -0.5f);
  script.axis(4, Axis::Vertical, 7.0f);  // driving axes are kept in [-1, 1]
  script.axis(5, Axis::Vertical, std::nullopt);
  script.axis(5, Axis::MouseX, 7.0f);  // pointer axes are not
  // Frames 1..5; the keyboard eases on underneath, so it is at 1 when the override goes.
  expectSeries(axisUntil(Axis::Vertical, 5, 0.1f), {0.3f, -0.5f, -0.5f, 1, 1});
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 7.0f);
}

// A value far beyond any hand (a hostile script or a broken driver) stays finite and bounded, so
// nothing that integrates an axis (a camera's angles) can run off to infinity or NaN.
TEST_F(InputTest, HugeAndNonFiniteAxisValuesAreBounded) {
  script.axis(1, Axis::MouseX, 3e38f);
  script.axis(1, Axis::MouseY, std::numeric_limits<float>::quiet_NaN());
  script.axis(1, Axis::Vertical, std::numeric_limits<float>::infinity());
  script.axis(2, Axis::MouseX, std::nullopt);
  script.move(2, {3e38f, 3e38f});
  script.scroll(2, -3e38f);
  frame();
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 100.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseY), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::Vertical), 0.0f);
  frame();
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 100.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseScrollWheel), -100.0f);
}

TEST_F(InputTest, PointerAndWheelGiveOneFramesMotion) {
  script.move(1, {10, -20});
  script.pointer(1, Vec2(100, 200));
  script.scroll(1, 2);
  frame();
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 1.0f);  // 0.1 per pixel
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseY), -2.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseScrollWheel), 0.2f);  // 0.1 per notch
  EXPECT_EQ(in.pointerPosition(), Vec2(100, 200));
  frame();
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseY), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseScrollWheel), 0.0f);
  EXPECT_EQ(in.pointerPosition(), Vec2(100, 200));  // the pointer stays where it was
}

TEST_F(InputTest, MouseButtons) {
  script.mouseButton(1, 1, true);
  script.mouseButton(3, 1, false);
  script.mouseButton(4, 0, true);
  script.mouseButton(4, 0, false);
  script.mouseButton(4, 7, true);  // no such button: ignored
  auto state = [&](int b) {
    return KeyState{in.getMouseButton(b), in.getMouseButtonDown(b), in.getMouseButtonUp(b)};
  };
  frame();
  EXPECT_EQ(state(1), (KeyState{true, true, false}));
  frame();
  EXPECT_EQ(state(1), (KeyState{true, false, false}));
  frame();
  EXPECT_EQ(state(1), (KeyState{false, false, true}));
  frame();
  EXPECT_EQ(state(0), (KeyState{false, true, true}));
  EXPECT_EQ(state(1), (KeyState{false, false, false}));
  EXPECT_EQ(state(7), (KeyState{false, false, false}));
  EXPECT_EQ(state(-1), (KeyState{false, false, false}));
}

// What the frame input hook applies (the replay runner's on-screen presses, a test's script)
// counts in that very frame, as a backend's events do: keys, pointer motion and axis values.
TEST_F(EngineFixture, InputAppliedThroughTheFrameHookCountsThisFrame) {
  engine.input().setBackend(nullptr);
  engine.setFrameInputHook([this](uint64_t frame) {
    InputEvents e;
    if (frame == 2) {
      e.keys.push_back({Key::Space, true});
      e.pointerDelta = {10, 0};
      e.scroll = -1;
      e.axes.push_back({Axis::Horizontal, 0.5f});
    }
    engine.input().apply(e);
  });
  runFrames(2, 0.1f);
  const Input& in = engine.input();
  EXPECT_TRUE(in.getKeyDown(Key::Space));
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 1.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseScrollWheel), -0.1f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::Horizontal), 0.5f);
  runFrames(1, 0.1f);
  EXPECT_FALSE(in.getKeyDown(Key::Space));
  EXPECT_TRUE(in.getKey(Key::Space));
  EXPECT_FLOAT_EQ(in.getAxis(Axis::MouseX), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis(Axis::Horizontal), 0.5f);
}
