#include "platform/input/RunRecording.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/input/ScriptedInput.h"

namespace furrow {

namespace {

// Nine significant digits bring a float back bit for bit.
std::string number(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.9g", v);
  return s;
}

bool wholeMilliseconds(float dt) {
  const float ms = std::round(dt * 1000.0f);
  return ms / 1000.0f == dt;
}

constexpr size_t kTimesPerLine = 40;  // frametimes values on one line
constexpr size_t kShortestDtRun = 8;  // equal times from which one `dt` line beats frametimes
// Room kept from the start, so that the first minutes of play grow neither list while the
// player presses keys: the lines of a busy minute, and a minute of frames at 60 a second.
constexpr size_t kReservedLineBytes = 16 * 1024;
constexpr size_t kReservedFrames = 60 * 60;

}  // namespace

std::string quotedWord(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void RunRecording::begin(std::string scene, const std::vector<Key>& held,
                         const std::vector<int>& buttons, Vec2 pointer) {
  *this = RunRecording();
  active_ = true;
  scene_ = std::move(scene);
  // What is held as the scene begins goes down in its first frame of the playback.
  for (Key k : held) lines_ += "1 key down " + std::string(keyName(k)) + "\n";
  for (int b : buttons) lines_ += "1 mouse down " + std::to_string(b) + "\n";
  lines_ += "1 pointer " + number(pointer.x) + " " + number(pointer.y) + "\n";
  pointer_ = pointer;
  lines_.reserve(kReservedLineBytes);
  dts_.reserve(kReservedFrames);
}

void RunRecording::stop() {
  *this = RunRecording();
}

void RunRecording::frameStarts(float dt) {
  if (!active_) return;
  // A scene played for hours (free mode left running) is no run to keep: its memory goes back.
  if (dts_.size() >= kMaxFrames) return stop();
  dts_.push_back(dt);
}

// Appended piece by piece: a key press in play makes no string of its own.
void RunRecording::line(std::initializer_list<std::string_view> parts) {
  char frame[24];
  const auto end = std::to_chars(frame, frame + sizeof frame, dts_.size()).ptr;
  lines_.append(frame, end);
  lines_ += ' ';
  for (std::string_view part : parts) lines_ += part;
  lines_ += '\n';
}

void RunRecording::events(const InputEvents& e) {
  if (!active_ || dts_.empty()) return;
  for (const auto& k : e.keys) line({"key ", k.down ? "down " : "up ", keyName(k.key)});
  for (const auto& b : e.mouseButtons)
    line({"mouse ", b.down ? "down " : "up ", std::to_string(b.button)});
  for (const auto& a : e.axes) {
    const int i = static_cast<int>(a.axis);
    if (axisWritten_[i] && axes_[i] == a.value) continue;
    axisWritten_[i] = true;
    axes_[i] = a.value;
    line({"axis ", quotedWord(std::string(axisName(a.axis))), " ",
          a.value ? number(*a.value) : "release"});
  }
  if (e.pointer && e.pointer != pointer_) {
    pointer_ = e.pointer;
    line({"pointer ", number(e.pointer->x), " ", number(e.pointer->y)});
  }
  if (e.pointerDelta != Vec2(0, 0))
    line({"move ", number(e.pointerDelta.x), " ", number(e.pointerDelta.y)});
  if (e.scroll != 0) line({"scroll ", number(e.scroll)});
  if (e.accelerometer && e.accelerometer != tilt_) {
    tilt_ = e.accelerometer;
    line({"tilt ", number(tilt_->x), " ", number(tilt_->y), " ", number(tilt_->z)});
  }
  if (e.touchUsed) line({"device touch"});
  if (e.gamepadUsed) line({"device pad"});
}

void RunRecording::button(const std::string& path, bool down) {
  if (active_ && !dts_.empty()) line({down ? "press " : "release ", quotedWord(path)});
}

void RunRecording::point(const std::string& path, Vec2 p) {
  if (active_ && !dts_.empty())
    line({"call ", quotedWord(path), " Button.pointAt ",
          quotedWord(number(p.x) + " " + number(p.y))});
}

void RunRecording::call(const ScriptEvent& e) {
  if (!active_ || dts_.empty()) return;
  if (e.kind == ScriptEvent::Kind::Call) {
    line({"call ", quotedWord(e.path), " ", quotedWord(e.type + "." + e.op),
          e.arg.empty() ? "" : " " + quotedWord(e.arg)});
  } else if (e.kind == ScriptEvent::Kind::ClassCall) {
    std::string s = "classcall " + quotedWord(e.type + "." + e.op);
    for (const auto& a : e.args) s += " " + quotedWord(a);
    line({s});
  }
}

std::string RunRecording::frameTimeLines() const {
  std::string out;
  std::optional<float> current;  // the time the playback runs with after the lines so far
  size_t i = 0;
  while (i < dts_.size()) {
    size_t run = i;
    while (run < dts_.size() && dts_[run] == dts_[i]) ++run;
    const bool dtLine = dts_[i] > 0 && (run - i >= kShortestDtRun || !wholeMilliseconds(dts_[i]));
    if (dtLine || current == dts_[i]) {
      if (current != dts_[i]) out += std::to_string(i + 1) + " dt " + number(dts_[i]) + "\n";
      current = dts_[i];
      i = run;
      continue;
    }
    // Times that change from frame to frame: whole milliseconds, many to a line.
    out += std::to_string(i + 1) + " frametimes";
    size_t n = 0;
    while (i < dts_.size() && n < kTimesPerLine && wholeMilliseconds(dts_[i])) {
      size_t ahead = i;
      while (ahead < dts_.size() && dts_[ahead] == dts_[i]) ++ahead;
      if (ahead - i >= kShortestDtRun && n > 0) break;
      out += " " + number(std::round(dts_[i] * 1000.0f));
      current = dts_[i];
      ++i;
      ++n;
    }
    out += "\n";
  }
  return out;
}

std::string RunRecording::text() const {
  return frameTimeLines() + lines_;
}

}  // namespace furrow
