/*
 * Reads input scripts, one event to a line, and plays them back frame by frame as InputEvents.
 * Each line is split into words, checked for its word count and handed to the reader of its verb;
 * the events are then sorted by frame, which playback relies on. poll walks that list once with a
 * cursor and merges what is due into the frame's input. Events on nodes and frame times pass
 * through poll without effect: nodeEventsOf and frameTimeOf look them up in the same list by frame
 * number, without moving the cursor.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/loop/Time.h"

namespace furrow {

std::string ScriptError::oneLine() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  return s + ": " + reason;
}

namespace {

using Words = std::vector<std::string>;

// Splits a line into words. A word in double quotes may hold spaces, '#', and the escapes \" and
// \\; outside quotes '#' begins a comment. Returns false with `error` set on a broken quote.
bool splitWords(const std::string& line, Words& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string word;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Only a quote or another backslash is escaped. Before other characters the backslash
        // stays in the word, so "a\b" keeps all three characters.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
          ++i;
        word += line[i];
      }
      // The loop ends either on the closing quote or at the end of the line; the latter means the
      // quote was never closed.
      if (i >= line.size()) return error = "a quoted name is not closed", false;
      ++i;
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        return error = "a quoted name must be followed by a space", false;
      words.push_back(std::move(word));
    } else {
      // A bare word also ends at '#' or a quote, so down#x gives the word down and a comment. The
      // character at i is none of these delimiters, so each pass moves forward.
      size_t end = line.find_first_of(" \t\r#\"", i);
      if (end == std::string::npos) end = line.size();
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

std::optional<float> toFloat(const std::string& s) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so comparing the end rejects "1.5x". It
  // also reads "inf" and "nan", which isfinite turns away, so readers need not test for them.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<uint64_t> toFrame(const std::string& s) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A minus sign does not parse as unsigned, so "-1" fails here. Zero passes and is refused by
  // readEvent with its own message.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> toMouseButton(const std::string& s) {
  if (s == "0" || s == "left") return 0;
  if (s == "1" || s == "right") return 1;
  if (s == "2" || s == "middle") return 2;
  return std::nullopt;
}

// How each event is written, for messages about a wrong number of words.
const char* usageOf(const std::string& verb) {
  // The nullptr at the end is how readEvent recognises an unknown verb. A new verb needs a row
  // here, its count in wordCountFits and a branch in readEvent, or it falls through to
  // readNodeEvent.
  if (verb == "key") return "F key down|up NAME";
  if (verb == "axis") return "F axis NAME VALUE|release";
  if (verb == "pointer") return "F pointer X Y";
  if (verb == "move") return "F move DX DY";
  if (verb == "scroll") return "F scroll N";
  if (verb == "mouse") return "F mouse down|up 0|1|2|left|right|middle";
  if (verb == "press") return "F press NODE_PATH";
  if (verb == "release") return "F release NODE_PATH";
  if (verb == "call") return "F call NODE_PATH TYPE.OPERATION [ARG]";
  if (verb == "classcall") return "F classcall TYPE.OPERATION [ARG ...]";
  if (verb == "dt") return "F dt SECONDS";
  if (verb == "touch") return "F touch down|move ID X Y, or F touch up ID";
  if (verb == "pad") return "F pad AXIS VALUE, or F pad BUTTON down|up";
  if (verb == "tilt") return "F tilt X Y Z";
  if (verb == "frametimes") return "F frametimes MS [MS ...]";
  if (verb == "device") return "F device touch|pad";
  return nullptr;
}

// n counts the frame number and the verb too: "5 scroll 2" has 3 words. Verbs not named here take
// 4, as in "5 key down A". The readers index their words without bounds checks on the strength of
// this test.
bool wordCountFits(const std::string& verb, size_t n) {
  if (verb == "scroll" || verb == "press" || verb == "release") return n == 3;
  if (verb == "call") return n == 4 || n == 5;
  if (verb == "classcall" || verb == "frametimes") return n >= 3;
  if (verb == "device") return n == 3;
  if (verb == "dt") return n == 3;
  if (verb == "touch") return n == 4 || n == 6;
  if (verb == "tilt") return n == 5;
  return n == 4;
}

using Kind = ScriptEvent::Kind;
constexpr int kMaxFingerId = 1000;  // the largest finger id a script may name

bool readKey(const Words& w, ScriptEvent& e, std::string& error) {
  if (w[2] != "down" && w[2] != "up")
    return error = "expected down or up, not '" + w[2] + "'", false;
  std::optional<Key> key = keyFromName(w[3]);
  if (!key) return error = "unknown key '" + w[3] + "'", false;
  // keyFromName knows "None" as a name, so the unset key has to be turned away here.
  if (*key == Key::None) return error = "key None cannot be pressed", false;
  e.kind = w[2] == "down" ? Kind::KeyDown : Kind::KeyUp;
  e.key = *key;
  return true;
}

bool readAxis(const Words& w, ScriptEvent& e, std::string& error) {
  std::optional<Axis> axis = axisFromName(w[2]);
  if (!axis) {
    error = "unknown axis '" + w[2] + "'";
    // Catches a name of two words written without quotes and with its value left out; the same
    // slip with the value present has five words and is caught in readEvent.
    if (axisFromName(w[2] + " " + w[3]))
      error += "; quote names with spaces: \"" + w[2] + " " + w[3] + "\"";
    return false;
  }
  e.kind = Kind::Axis;
  e.axis = *axis;
  // The value stays unset for a release, and apply passes that on as an axis entry without a
  // number.
  if (w[3] == "release") return true;
  e.axisValue = toFloat(w[3]);
  if (!e.axisValue) return error = "axis value '" + w[3] + "' is not a number", false;
  return true;
}

bool readXY(const Words& w, Kind kind, ScriptEvent& e, std::string& error) {
  // The word count limits this to two numbers. A scroll has one, which lands in x, where apply
  // reads it.
  for (size_t i = 2; i < w.size(); ++i) {
    std::optional<float> v = toFloat(w[i]);
    if (!v) return error = "'" + w[i] + "' is not a number", false;
    e.xy[static_cast<int>(i - 2)] = *v;
  }
  e.kind = kind;
  return true;
}

bool readMouse(const Words& w, ScriptEvent& e, std::string& error) {
  if (w[2] != "down" && w[2] != "up")
    return error = "expected down or up, not '" + w[2] + "'", false;
  std::optional<int> b = toMouseButton(w[3]);
  if (!b) return error = "unknown mouse button '" + w[3] + "'", false;
  e.kind = w[2] == "down" ? Kind::MouseDown : Kind::MouseUp;
  e.button = *b;
  return true;
}

// Splits at the first dot, and neither side may be empty: "Door.open" gives type Door and
// operation open, while "A.b.c" gives A and b.c.
bool readTypeOp(const std::string& word, ScriptEvent& e, std::string& error) {
  size_t dot = word.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
    return error = "expected TYPE.OPERATION, not '" + word + "'", false;
  e.type = word.substr(0, dot);
  e.op = word.substr(dot + 1);
  return true;
}

bool readClassCall(const Words& w, ScriptEvent& e, std::string& error) {
  if (!readTypeOp(w[2], e, error)) return false;
  e.kind = Kind::ClassCall;
  // With no arguments the word count is exactly 3, so the range is empty but still valid.
  e.args.assign(w.begin() + 3, w.end());
  return true;
}

// A frame time the loop can run: above 0 (0 would stop the clock; the time scale does that)
// and at most the longest frame the loop takes.
bool readFrameTime(const Words& w, ScriptEvent& e, std::string& error) {
  std::optional<float> s = toFloat(w[2]);
  if (!s || !(*s > 0) || *s > Time::kMaxFrameTime)
    return error = "frame time '" + w[2] + "' is not a number of seconds above 0 and at most 1/3",
           false;
  e.kind = Kind::FrameTime;
  e.seconds = *s;
  return true;
}

// Whole or fractional milliseconds per frame, from 0 to the longest frame the loop takes: the
// compact form a recorded run keeps its frame times in.
bool readFrameTimes(const Words& w, ScriptEvent& e, std::string& error) {
  for (size_t i = 2; i < w.size(); ++i) {
    std::optional<float> ms = toFloat(w[i]);
    // Zero is allowed here though `dt` refuses it, since a recording writes frames of zero time as
    // frametimes.
    if (!ms || *ms < 0 || *ms / 1000.0f > Time::kMaxFrameTime)
      return error = "frame time '" + w[i] + "' is not a number of milliseconds from 0 to 333",
             false;
    // Kept in seconds: 16 becomes 0.016. RunRecording tests for whole milliseconds with this same
    // float division, so a time it wrote comes back as the same float.
    e.times.push_back(*ms / 1000.0f);
  }
  e.kind = Kind::FrameTimes;
  return true;
}

bool readDevice(const Words& w, ScriptEvent& e, std::string& error) {
  if (w[2] != "touch" && w[2] != "pad")
    return error = "expected touch or pad, not '" + w[2] + "'", false;
  e.kind = Kind::Device;
  // The device travels in the button field, 1 for touch and 2 for pad; apply tests for the 1.
  e.button = w[2] == "touch" ? 1 : 2;
  return true;
}

bool readTouch(const Words& w, ScriptEvent& e, std::string& error) {
  const bool up = w[2] == "up";
  if (w[2] != "down" && w[2] != "move" && !up)
    return error = "expected down, move or up, not '" + w[2] + "'", false;
  // wordCountFits accepts 4 or 6 words for any touch, so the count is matched to the action here:
  // "5 touch up 1" has 4, down and move need 6 with their X and Y.
  if (up != (w.size() == 4)) return error = std::string("expected ") + usageOf("touch"), false;
  // Read as a float, so "2.0" is accepted and "1.5" is not. The cast to int comes after the range
  // checks, because converting a float too large for an int is undefined.
  std::optional<float> id = toFloat(w[3]);
  if (!id || *id < 0 || *id != std::floor(*id))
    return error = "finger id '" + w[3] + "' is not a whole number", false;
  // A screen tracks a handful of fingers; a huge id would not fit the event's int.
  if (*id > kMaxFingerId)
    return error = "finger id '" + w[3] + "' is over " + std::to_string(kMaxFingerId), false;
  e.button = static_cast<int>(*id);
  e.kind = up ? Kind::TouchUp : w[2] == "down" ? Kind::TouchDown : Kind::TouchMove;
  for (size_t i = 4; i < w.size(); ++i) {
    std::optional<float> v = toFloat(w[i]);
    if (!v) return error = "'" + w[i] + "' is not a number", false;
    e.xy[static_cast<int>(i - 4)] = *v;
  }
  return true;
}

bool readPad(const Words& w, ScriptEvent& e, std::string& error) {
  // The name decides how the next word is read: an axis takes a number, a button takes down or up.
  // Axis names are tried first.
  if (std::optional<PadAxis> axis = padAxisFromName(w[2])) {
    e.kind = Kind::PadAxis;
    e.button = static_cast<int>(*axis);
    e.axisValue = toFloat(w[3]);
    if (!e.axisValue) return error = "pad value '" + w[3] + "' is not a number", false;
    return true;
  }
  std::optional<PadButton> button = padButtonFromName(w[2]);
  if (!button)
    return error = "unknown pad axis or button '" + w[2] + "' (leftx, righttrigger, a, back...)",
           false;
  if (w[3] != "down" && w[3] != "up")
    return error = "expected down or up, not '" + w[3] + "'", false;
  e.kind = Kind::PadButton;
  e.button = static_cast<int>(*button);
  // A button's state shares the axis field; apply takes nonzero as held.
  e.axisValue = w[3] == "down" ? 1.0f : 0.0f;
  return true;
}

bool readTilt(const Words& w, ScriptEvent& e, std::string& error) {
  for (size_t i = 2; i < 5; ++i) {
    std::optional<float> v = toFloat(w[i]);
    if (!v) return error = "'" + w[i] + "' is not a number", false;
    e.tilt[static_cast<int>(i - 2)] = *v;
  }
  e.kind = Kind::Tilt;
  return true;
}

// Handles press, release and call. The first two return before w[3] is read, since their lines
// have only three words.
bool readNodeEvent(const Words& w, ScriptEvent& e, std::string& error) {
  if (w[2].empty()) return error = "the node path is empty", false;
  e.path = w[2];
  if (w[1] == "press" || w[1] == "release") {
    e.kind = w[1] == "press" ? Kind::Press : Kind::Release;
    return true;
  }
  if (!readTypeOp(w[3], e, error)) return false;
  e.kind = Kind::Call;
  if (w.size() == 5) e.arg = w[4];
  return true;
}

// One non-empty line into one event.
bool readEvent(const Words& w, ScriptEvent& e, std::string& error) {
  // The caller must pass at least one word; parseInputScript skips blank and comment lines for
  // this reason.
  std::optional<uint64_t> frame = toFrame(w[0]);
  if (!frame) return error = "expected a frame number, not '" + w[0] + "'", false;
  if (*frame == 0) return error = "frames start at 1", false;
  e.frame = *frame;
  if (w.size() < 2) return error = "nothing happens at frame " + w[0], false;
  const std::string& verb = w[1];
  const char* usage = usageOf(verb);
  if (!usage)
    return error = "unknown event '" + verb +
                   "' (key, axis, pointer, move, scroll, mouse, touch, pad, tilt, press, release, "
                   "call, classcall, dt, frametimes, device)",
           false;
  // Must come before the readers, which take their words by index.
  if (!wordCountFits(verb, w.size())) {
    error = std::string("expected ") + usage;
    if (verb == "axis" && w.size() == 5 && axisFromName(w[2] + " " + w[3]))
      error += "; quote names with spaces: \"" + w[2] + " " + w[3] + "\"";
    return false;
  }
  if (verb == "key") return readKey(w, e, error);
  if (verb == "axis") return readAxis(w, e, error);
  if (verb == "pointer") return readXY(w, Kind::Pointer, e, error);
  if (verb == "move") return readXY(w, Kind::Move, e, error);
  if (verb == "scroll") return readXY(w, Kind::Scroll, e, error);
  if (verb == "mouse") return readMouse(w, e, error);
  if (verb == "classcall") return readClassCall(w, e, error);
  if (verb == "dt") return readFrameTime(w, e, error);
  if (verb == "touch") return readTouch(w, e, error);
  if (verb == "pad") return readPad(w, e, error);
  if (verb == "tilt") return readTilt(w, e, error);
  if (verb == "frametimes") return readFrameTimes(w, e, error);
  if (verb == "device") return readDevice(w, e, error);
  return readNodeEvent(w, e, error);
}

}  // namespace

InputScript parseInputScript(const std::string& text, const std::string& fileLabel,
                             std::vector<ScriptError>& errors) {
  InputScript script{fileLabel, {}};
  // The caller's list may already hold errors, so only those added by this script count against
  // it.
  const size_t errorsBefore = errors.size();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    Words words;
    std::string error;
    ScriptEvent e;
    e.line = number;
    if (!splitWords(line, words, error) || (!words.empty() && !readEvent(words, e, error))) {
      errors.push_back({fileLabel, number, error});
      continue;
    }
    if (!words.empty()) script.events.push_back(std::move(e));
  }
  // One bad line empties the whole script, so it is not played in part. Parsing still went on to
  // the end, so the errors of all bad lines are reported together.
  if (errors.size() != errorsBefore) script.events.clear();
  // Lines may come in any order; within a frame the written order holds.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

InputScript readInputScript(const std::string& path, std::vector<ScriptError>& errors) {
  // A folder opens as an empty stream on Linux and would play as an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    errors.push_back({path, 0, "is a folder, not an input script"});
    return {};
  }
  // Binary mode leaves line ends as they are; splitWords treats '\r' as a blank, so files with
  // CRLF read the same.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({path, 0, "cannot open the input script"});
    return {path, {}};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseInputScript(text.str(), path, errors);
}

ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)) {}

// Each event is applied once, as the cursor only moves forward. Node events are passed over here
// too.
void ScriptedInput::poll(uint64_t frame, InputEvents& out) {
  // Events of frames the loop never polled (it started late) still apply, in order.
  for (; next_ < script_.events.size() && script_.events[next_].frame <= frame; ++next_)
    apply(script_.events[next_], out);
  // Pad events only change the held state in pad_, so once one has been seen the mapping runs on
  // every poll, also in frames without pad events, and after the loop so that it sees all of this
  // frame's changes.
  if (padConnected_) padMapping_.update(pad_, out);
}

void ScriptedInput::add(ScriptEvent e) {
  // An event must lie after the last one played; placed earlier it would shift the list under
  // next_, and an event already applied would be applied again.
  assert((next_ == 0 || e.frame > script_.events[next_ - 1].frame) && "frame already played");
  // upper_bound puts the event behind those of the same frame, which keeps the order in which they
  // were added.
  auto at = std::upper_bound(script_.events.begin(), script_.events.end(), e.frame,
                             [](uint64_t f, const ScriptEvent& x) { return f < x.frame; });
  script_.events.insert(at, std::move(e));
}

void ScriptedInput::apply(const ScriptEvent& e, InputEvents& out) {
  switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      out.keys.push_back({e.key, e.kind == Kind::KeyDown});
      break;
    case Kind::Axis:
      out.axes.push_back({e.axis, e.axisValue});
      break;
    case Kind::Pointer:
      // A later pointer event in the same poll replaces an earlier one, while moves and scrolls
      // add up: scrolls of 1 and 2 give 3.
      out.pointer = e.xy;
      break;
    case Kind::Move:
      out.pointerDelta += e.xy;
      break;
    case Kind::Scroll:
      out.scroll += e.xy.x;
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      out.mouseButtons.push_back({e.button, e.kind == Kind::MouseDown});
      break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
      // Only a finger going down marks touch as used. The rest of a touch goes to the touch_
      // handler, and without one it has no further effect.
      if (e.kind == Kind::TouchDown) out.touchUsed = true;
      if (touch_) touch_(e, out);
      break;
    case Kind::PadAxis:
      pad_.axes[static_cast<size_t>(e.button)] = e.axisValue.value_or(0);
      padConnected_ = true;
      break;
    case Kind::PadButton:
      pad_.buttons[static_cast<size_t>(e.button)] = e.axisValue.value_or(0) != 0;
      padConnected_ = true;
      break;
    case Kind::Tilt:
      out.accelerometer = e.tilt;
      break;
    case Kind::Device:
      (e.button == 1 ? out.touchUsed : out.gamepadUsed) = true;
      break;
    // Frame times end up here as well; frameTimeOf reads them.
    default:
      break;  // node events are carried out by the runner
  }
}

// Returns the events of exactly this frame in written order, so unlike poll it does not catch up
// on skipped frames. The pointers lead into the script's own list, and a call to add can
// invalidate them.
std::vector<const ScriptEvent*> ScriptedInput::nodeEventsOf(uint64_t frame) const {
  std::vector<const ScriptEvent*> out;
  auto first = std::lower_bound(script_.events.begin(), script_.events.end(), frame,
                                [](const ScriptEvent& e, uint64_t f) { return e.frame < f; });
  for (auto it = first; it != script_.events.end() && it->frame == frame; ++it)
    if (it->actsOnNode()) out.push_back(&*it);
  return out;
}

// Later timing events override earlier ones and the last value holds on. With "1 frametimes 16
// 17", frame 1 gets 0.016, and frame 2 and those after it 0.017 until another timing event. Before
// the first such event the caller's base is returned.
float ScriptedInput::frameTimeOf(uint64_t frame, float base) const {
  for (const ScriptEvent& e : script_.events) {
    if (e.frame > frame) break;
    if (e.kind == Kind::FrameTime) base = e.seconds;
    if (e.kind == Kind::FrameTimes && !e.times.empty()) {
      // Cannot wrap below zero: the break above has already ended the loop for events of later
      // frames, which works because the list is sorted.
      const uint64_t i = frame - e.frame;
      base = i < e.times.size() ? e.times[i] : e.times.back();
    }
  }
  return base;
}

}  // namespace furrow
