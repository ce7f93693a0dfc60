// The input-script syntax, and ScriptedInput feeding a script through Input.

#include <gtest/gtest.h>

#include "platform/input/RunRecording.h"
#include "platform/input/ScriptedInput.h"

// A namespace of this file's own: a batched build (UNITY=ON) compiles e2e_test's files together.
namespace e2e::script_parser {

using namespace furrow;
using Kind = ScriptEvent::Kind;

namespace {

// Parses one line that must be good and yield exactly one event. Both checks are EXPECTs, so a bad
// line is recorded and the test goes on; the default event returned then keeps the index from
// reaching into an empty list.
ScriptEvent parseOne(const std::string& line) {
  std::vector<ScriptError> errors;
  InputScript s = parseInputScript(line, "t.txt", errors);
  EXPECT_TRUE(errors.empty()) << line << " -> " << (errors.empty() ? "" : errors[0].oneLine());
  EXPECT_EQ(s.events.size(), 1u) << line;
  return s.events.empty() ? ScriptEvent{} : s.events[0];
}

// For text that must fail: no event may survive, and the first error comes back as its printed
// line. Text that parses without error gives an empty string, in which no expected message is
// found.
std::string firstError(const std::string& text) {
  std::vector<ScriptError> errors;
  InputScript s = parseInputScript(text, "t.txt", errors);
  EXPECT_TRUE(s.events.empty());
  return errors.empty() ? "" : errors[0].oneLine();
}

}  // namespace

TEST(ScriptParser, ReadsEveryKindOfEvent) {
  ScriptEvent e = parseOne("3 key down LeftShift");
  EXPECT_EQ(e.frame, 3u);
  EXPECT_EQ(e.kind, Kind::KeyDown);
  EXPECT_EQ(e.key, Key::LeftShift);
  EXPECT_EQ(parseOne("4 key up W").kind, Kind::KeyUp);

  // The values here, such as -0.25 and 360.5, are exact in binary, so they can be compared with
  // plain equality.
  e = parseOne("5 axis \"Mouse X\" -0.25");
  EXPECT_EQ(e.axis, Axis::MouseX);
  EXPECT_EQ(e.axisValue, -0.25f);
  e = parseOne("6 axis \"Mouse ScrollWheel\" release");
  EXPECT_EQ(e.axis, Axis::MouseScrollWheel);
  // A release carries no value at all, which keeps it apart from an axis set to 0.
  EXPECT_FALSE(e.axisValue.has_value());
  EXPECT_EQ(parseOne("6 axis Vertical 1").axis, Axis::Vertical);

  e = parseOne("7 pointer 640 360.5");
  EXPECT_EQ(e.kind, Kind::Pointer);
  EXPECT_EQ(e.xy, Vec2(640, 360.5f));
  // Pointer, move and scroll share the xy field; a scroll of one number puts it in x.
  EXPECT_EQ(parseOne("7 move -3 2").xy, Vec2(-3, 2));
  EXPECT_EQ(parseOne("7 scroll -1").xy.x, -1.0f);
  e = parseOne("8 mouse down right");
  EXPECT_EQ(e.kind, Kind::MouseDown);
  // A button is given by name or by number: right becomes 1, and the 2 below is kept as written.
  EXPECT_EQ(e.button, 1);
  EXPECT_EQ(parseOne("8 mouse up 2").button, 2);

  e = parseOne("9 classcall SpeedTractor.ShowSpeed 14.5 0 \"29\"");
  EXPECT_EQ(e.kind, Kind::ClassCall);
  EXPECT_EQ(e.type, "SpeedTractor");
  EXPECT_EQ(e.op, "ShowSpeed");
  // Arguments stay text in written order, and the quotes around 29 are gone; turning them into
  // numbers is not the parser's work.
  EXPECT_EQ(e.args, (std::vector<std::string>{"14.5", "0", "29"}));
  EXPECT_TRUE(parseOne("9 classcall T.Op").args.empty());
  e = parseOne("9 dt 0.04");
  EXPECT_EQ(e.kind, Kind::FrameTime);
  EXPECT_EQ(e.seconds, 0.04f);
}

TEST(ScriptParser, NodePathsAndArgumentsMayHoldSpaces) {
  ScriptEvent e = parseOne("10 press \"Canvas/Start Button\"");
  EXPECT_EQ(e.kind, Kind::Press);
  EXPECT_EQ(e.path, "Canvas/Start Button");
  EXPECT_EQ(parseOne("10 release Canvas/Stop").path, "Canvas/Stop");

  e = parseOne("11 call \"Tractor A/Body\" Tractor_01.StartStop_Tractor");
  EXPECT_EQ(e.kind, Kind::Call);
  EXPECT_EQ(e.path, "Tractor A/Body");
  EXPECT_EQ(e.type, "Tractor_01");
  EXPECT_EQ(e.op, "StartStop_Tractor");
  EXPECT_EQ(e.arg, "");

  // Inside quotes a backslash and quote give a plain quote and # is ordinary text; the # after the
  // closing quote starts a comment, which must not reach the argument.
  e = parseOne("12 call Menu LevelFlow.Load \"Level \\\"2\\\" #b\"  # a comment");
  EXPECT_EQ(e.arg, "Level \"2\" #b");
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndOrdersByFrame) {
  std::vector<ScriptError> errors;
  InputScript s = parseInputScript(
      "# a session\n\n20 key down A\n  \t\n5 key down B   # early\n20 key up A\r\n5 key up B\n",
      "t.txt", errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(s.events.size(), 4u);
  std::vector<int> lines;
  for (const auto& e : s.events) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{5, 7, 3, 6}));  // frame order, written order within one
}

TEST(ScriptParser, BadLinesNameFileLineAndReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each error is looked for as a part of the message, so an entry may leave out the file and
  // line. The word count is checked before the names: `axis Mouse X 0.5` has a word too many and
  // gets the usage line, while `axis Mouse X` has the right count and fails later, on the unknown
  // axis 'Mouse'. Both must hint at quoting.
  const Case cases[] = {
      {"x key down W", "t.txt:1: expected a frame number, not 'x'"},
      {"0 key down W", "t.txt:1: frames start at 1"},
      {"-2 key down W", "t.txt:1: expected a frame number, not '-2'"},
      {"1", "t.txt:1: nothing happens at frame 1"},
      {"1 jump", "t.txt:1: unknown event 'jump'"},
      {"\n1 key down Wx", "t.txt:2: unknown key 'Wx'"},
      {"1 key down None", "t.txt:1: key None cannot be pressed"},
      {"1 key sideways W", "t.txt:1: expected down or up, not 'sideways'"},
      {"1 key down", "t.txt:1: expected F key down|up NAME"},
      {"1 key down W W", "t.txt:1: expected F key down|up NAME"},
      {"1 axis Mouse X 0.5", "VALUE|release; quote names with spaces: \"Mouse X\""},
      {"1 axis Vertical", "t.txt:1: expected F axis NAME VALUE|release"},
      {"1 axis Mouse X", "unknown axis 'Mouse'; quote names with spaces: \"Mouse X\""},
      {"1 axis Vertical fast", "t.txt:1: axis value 'fast' is not a number"},
      {"1 axis Vertical nan", "t.txt:1: axis value 'nan' is not a number"},
      {"1 pointer 3", "t.txt:1: expected F pointer X Y"},
      {"1 move 1 2e", "t.txt:1: '2e' is not a number"},
      {"1 mouse down 4", "t.txt:1: unknown mouse button '4'"},
      {"1 press \"Canvas/Start", "t.txt:1: a quoted name is not closed"},
      {"1 press \"A\"B", "t.txt:1: a quoted name must be followed by a space"},
      {"1 press \"\"", "t.txt:1: the node path is empty"},
      {"1 press A B", "t.txt:1: expected F press NODE_PATH"},
      {"1 call A Spin", "t.txt:1: expected TYPE.OPERATION, not 'Spin'"},
      {"1 call A .Op", "t.txt:1: expected TYPE.OPERATION, not '.Op'"},
      {"1 call A T.Op 1 2", "t.txt:1: expected F call NODE_PATH TYPE.OPERATION [ARG]"},
      {"1 classcall", "t.txt:1: expected F classcall TYPE.OPERATION [ARG ...]"},
      {"1 classcall ShowSpeed 1", "t.txt:1: expected TYPE.OPERATION, not 'ShowSpeed'"},
      {"1 dt", "t.txt:1: expected F dt SECONDS"},
      {"1 dt 0", "t.txt:1: frame time '0' is not a number of seconds above 0 and at most 1/3"},
      {"1 dt 0.5", "frame time '0.5' is not a number of seconds above 0 and at most 1/3"},
      {"1 dt fast", "frame time 'fast' is not a number"},
      {"1 touch down 1 5", "t.txt:1: expected F touch down|move ID X Y, or F touch up ID"},
      {"1 touch up 1 5 5", "t.txt:1: expected F touch down|move ID X Y, or F touch up ID"},
      {"1 touch down 1.5 5 5", "t.txt:1: finger id '1.5' is not a whole number"},
      {"1 touch up 1e38", "t.txt:1: finger id '1e38' is over 1000"},
      {"1 touch tap 1 5 5", "t.txt:1: expected down, move or up, not 'tap'"},
      {"1 pad leftz 1", "t.txt:1: unknown pad axis or button 'leftz'"},
      {"1 pad a pressed", "t.txt:1: expected down or up, not 'pressed'"},
      {"1 pad leftx far", "t.txt:1: pad value 'far' is not a number"},
      {"1 tilt 0 9.8", "t.txt:1: expected F tilt X Y Z"},
      {"1 frametimes", "t.txt:1: expected F frametimes MS [MS ...]"},
      {"1 frametimes 16 -1", "frame time '-1' is not a number of milliseconds from 0 to 333"},
      {"1 frametimes 400", "frame time '400' is not a number of milliseconds from 0 to 333"},
      {"1 device mouse", "t.txt:1: expected touch or pad, not 'mouse'"},
  };
  for (const Case& c : cases)
    EXPECT_NE(firstError(c.text).find(c.error), std::string::npos)
        << c.text << " -> " << firstError(c.text);
}

TEST(ScriptParser, ReportsEveryBadLineAndKeepsNoEvents) {
  std::vector<ScriptError> errors;
  InputScript s = parseInputScript("1 key down W\n2 key down Q1\n3 nope\n", "s.txt", errors);
  EXPECT_TRUE(s.events.empty());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 2);
  EXPECT_EQ(errors[1].line, 3);
  // Emptied so that the count below is of the unreadable file's errors alone.
  errors.clear();
  readInputScript("/nonexistent/script.txt", errors);
  ASSERT_EQ(errors.size(), 1u);
  // A file that cannot be opened has no line to blame, so the message has no line number after the
  // path.
  EXPECT_EQ(errors[0].oneLine(), "/nonexistent/script.txt: cannot open the input script");
}

TEST(ScriptedInput, FeedsKeysAxesAndPointerFrameByFrame) {
  std::vector<ScriptError> errors;
  InputScript script = parseInputScript(
      "2 key down Space\n2 axis \"Mouse Y\" 0.5\n2 pointer 10 20\n2 press Pad\n"
      "3 key up Space\n3 move 4 0\n4 axis \"Mouse Y\" release\n4 call Pad T.Op\n",
      "s.txt", errors);
  ASSERT_TRUE(errors.empty());
  // The backend takes the script over, so `script` is not read after this. It is declared before
  // `input`, which gets only its address, and so is destroyed after it.
  ScriptedInput backend(std::move(script));
  Input input;
  input.setBackend(&backend);

  // Nothing is scripted for frame 1, so Space must still be up; the frames are then begun in
  // order, since down and up are changes from one frame to the next.
  input.beginFrame(1, 0.02f);
  EXPECT_FALSE(input.getKey(Key::Space));
  input.beginFrame(2, 0.02f);
  EXPECT_TRUE(input.getKeyDown(Key::Space));
  EXPECT_EQ(input.getAxis(Axis::MouseY), 0.5f);
  EXPECT_EQ(input.pointerPosition(), Vec2(10, 20));
  input.beginFrame(3, 0.02f);
  EXPECT_TRUE(input.getKeyUp(Key::Space));
  // A move of 4 reads as 0.4 on the axis, a tenth for each unit. Unlike a set axis it lasts one
  // frame: by frame 4 it is back to 0 with no release.
  EXPECT_FLOAT_EQ(input.getAxis(Axis::MouseX), 0.4f);
  EXPECT_EQ(input.getAxis(Axis::MouseY), 0.5f);  // held until released
  input.beginFrame(4, 0.02f);
  EXPECT_EQ(input.getAxis(Axis::MouseY), 0.0f);
  EXPECT_EQ(input.getAxis(Axis::MouseX), 0.0f);

  // Presses and calls name nodes, which Input knows nothing of, so they are fetched from the
  // backend by frame; frame 3 has only a key and a move, and gives an empty list.
  ASSERT_EQ(backend.nodeEventsOf(2).size(), 1u);
  EXPECT_EQ(backend.nodeEventsOf(2)[0]->kind, Kind::Press);
  EXPECT_EQ(backend.nodeEventsOf(4)[0]->op, "Op");
  EXPECT_TRUE(backend.nodeEventsOf(3).empty());
}

// Frame times: a `frametimes` line gives one frame each, and its last holds after it until the
// next `dt`; `dt` before it holds before it.
TEST(ScriptedInput, FrameTimesLastOneFrameEach) {
  std::vector<ScriptError> errors;
  ScriptedInput in(parseInputScript("1 dt 0.02\n3 frametimes 16 17 0\n9 dt 0.05\n", "t", errors));
  ASSERT_TRUE(errors.empty());
  // Frames 1 and 2 take the first dt, and frames 3 to 5 take 16, 17 and 0 ms. The 0 is a real time
  // and holds through frame 8, until the dt at 9. The 1 passed below equals none of these, so a
  // frame answered with it would fail.
  const float expected[] = {0.02f, 0.02f, 0.016f, 0.017f, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f};
  for (uint64_t f = 1; f <= 9; ++f) EXPECT_EQ(in.frameTimeOf(f, 1), expected[f - 1]) << f;
}

// A recording read back as a script gives every frame its time bit for bit and the events in
// their frames: equal times as one `dt`, a window's changing whole milliseconds as `frametimes`.
TEST(RunRecording, ReadsBackAsTheSameScript) {
  RunRecording r;
  // W, mouse button 0 and the pointer's place are already in force as the recording begins; they
  // must come back as events of frame 1.
  r.begin("yard", {Key::W}, {0}, Vec2(10, 20));
  std::vector<float> dts;
  // A hundred equal frames, then 200 that change between whole milliseconds: 102 is divisible by 3
  // and gets 16, while 100 and 101 get 17.
  for (int f = 0; f < 300; ++f) dts.push_back(f < 100 ? 1.0f / 60.0f : (f % 3 ? 17 : 16) / 1000.0f);
  // This index starts at 0 and script frames at 1, so what is recorded at f = 150 is read back at
  // frame 151. Each frame's time is recorded before its events.
  for (size_t f = 0; f < dts.size(); ++f) {
    r.frameStarts(dts[f]);
    InputEvents e;
    if (f == 150) e.keys.push_back({Key::W, false});
    if (f == 151) e.axes.push_back({Axis::MouseX, 0.25f});
    r.events(e);
    if (f == 152) r.button("Canvas/Pause Button", true);
    if (f == 153) r.point("Canvas/Wheel", Vec2(1.5f, -2));
  }
  const std::string text = r.text();
  // The bound holds only if changing times are packed together: 200 lines like `101 dt 0.017`
  // would take 2600 characters with their line ends.
  EXPECT_LT(text.size(), 1500u) << text;
  std::vector<ScriptError> errors;
  ScriptedInput in(parseInputScript(text, "rec", errors));
  ASSERT_TRUE(errors.empty()) << errors[0].oneLine();
  // Exact equality is meant: 1/60 has no short decimal form, so the text must carry enough digits
  // to give the same float again.
  for (size_t f = 0; f < dts.size(); ++f) ASSERT_EQ(in.frameTimeOf(f + 1, 0), dts[f]) << f;
  InputEvents out;
  in.poll(1, out);
  ASSERT_EQ(out.keys.size(), 1u);
  EXPECT_EQ(out.keys[0].key, Key::W) << "held as the scene began";
  ASSERT_EQ(out.mouseButtons.size(), 1u);
  EXPECT_EQ(out.pointer, Vec2(10, 20));
  // Cleared before the next poll so that the counts below are of one frame only.
  out.clear();
  in.poll(151, out);
  ASSERT_EQ(out.keys.size(), 1u);
  EXPECT_FALSE(out.keys[0].down);
  const auto nodeEvents = in.nodeEventsOf(153);
  ASSERT_EQ(nodeEvents.size(), 1u);
  EXPECT_EQ(nodeEvents[0]->kind, Kind::Press);
  EXPECT_EQ(in.nodeEventsOf(154).at(0)->op, "pointAt");
  // A call takes at most one argument, so both coordinates travel in one text with a space between
  // them.
  EXPECT_EQ(in.nodeEventsOf(154).at(0)->arg, "1.5 -2");
  out.clear();
  in.poll(152, out);
  ASSERT_EQ(out.axes.size(), 1u);
  EXPECT_EQ(out.axes[0].value, 0.25f);
}

}  // namespace e2e::script_parser
