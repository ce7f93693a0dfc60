/*
 * Turns the argument words into a RunOptions and a list of error lines, and holds the help text.
 * parseCommandLine walks the words once, splits off values written after '=', sets the plain
 * switches itself and hands the other known options to applyValue, which checks each number with
 * the small readers above it. A bad word adds an error and the walk goes on, so one run can report
 * several mistakes. checkWhole comes last because its rules hold between options, whose order is
 * free. An option with a value has to appear in takesValue, applyValue and the help text alike.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace furrow {

namespace {

// from_chars stops at the first character it can't use, so "12x" parses as 12 and fails only on
// the end check. It skips no blanks and takes no sign for an unsigned type: " 5", "+5" and "-5"
// all fail. A number too big for 64 bits comes back as an error code.
bool readWhole(const std::string& s, uint64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// from_chars also reads "inf" and "nan", hence the finite check. "0.02" and "2e-2" pass; "1/60"
// stops at the slash and fails.
bool readSeconds(const std::string& s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out) && out > 0;
}

// Appends to `out`, then sorts it and drops duplicates: "10,0,10" gives 0, 10. checkWhole relies
// on that order to find the highest frame at the back.
bool readFrameList(const std::string& s, std::vector<uint64_t>& out) {
  std::istringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) {
    uint64_t f = 0;
    if (!readWhole(item, f)) return false;
    out.push_back(f);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // getline yields no empty item after a final comma, so "5," has to be caught here. The empty
  // test comes first because back() on an empty string is undefined.
  return !out.empty() && s.back() != ',';
}

// Applies one option with a value; false with `error` set when the value is bad.
bool applyValue(const std::string& name, const std::string& value, RunOptions& o,
                std::string& error) {
  bool ok = true;
  if (name == "--scene") {
    o.scene = value;
    ok = !value.empty();
  } else if (name == "--frames") {
    ok = readWhole(value, o.frames);
  } else if (name == "--dt") {
    ok = readSeconds(value, o.dt);
  } else if (name == "--input") {
    o.inputFile = value;
  } else if (name == "--dump") {
    o.dumpFile = value;
  } else if (name == "--dump-at") {
    // A repeated --dump-at replaces the earlier list; without the clear the two would merge.
    o.dumpAt.clear();
    ok = readFrameList(value, o.dumpAt);
  } else if (name == "--log") {
    o.logFile = value;
  } else if (name == "--seed") {
    ok = readWhole(value, o.seed);
  } else if (name == "--assets") {
    o.assetsDir = value;
  } else if (name == "--data-dir") {
    o.dataDir = value;
  } else if (name == "--setting") {
    // Only the first '=' splits, so "a=b=c" is key "a" with value "b=c". "a=" is a valid empty
    // value, "=b" has no key and fails.
    const size_t eq = value.find('=');
    ok = eq != std::string::npos && eq > 0;
    if (ok) o.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
  } else if (name == "--screenshot") {
    o.screenshotFile = value;
    ok = !value.empty();
  } else if (name == "--quality") {
    uint64_t n = 0;
    ok = readWhole(value, n) && n <= 5;
    o.quality = static_cast<int>(n);
  } else if (name == "--width" || name == "--height" || name == "--fps") {
    // One range check serves three fields: the conditional below yields the chosen int itself,
    // which can be assigned to.
    uint64_t n = 0;
    ok = readWhole(value, n) && n > 0 && n <= 16384;
    (name == "--width" ? o.width : name == "--height" ? o.height : o.maxFps) = static_cast<int>(n);
  }
  // Set only for an accepted value, and |= keeps it set while later options pass through here.
  o.dtGiven |= name == "--dt" && ok;
  o.fpsGiven |= name == "--fps" && ok;
  if (!ok) {
    const char* want = name == "--dt"           ? "a number of seconds above 0"
                       : name == "--dump-at"    ? "frame numbers separated by commas"
                       : name == "--scene"      ? "a scene name or file"
                       : name == "--screenshot" ? "a file name"
                       : name == "--setting"    ? "KEY=VALUE"
                       : name == "--quality"    ? "a quality level from 0 to 5"
                       : name == "--width" || name == "--height" || name == "--fps"
                           ? "a whole number from 1 to 16384"
                           : "a whole number";
    error = name + ": '" + value + "' is not " + want;
  }
  return ok;
}

// A name listed here but without a branch in applyValue would be accepted and have no effect,
// since `ok` starts out true there.
bool takesValue(const std::string& name) {
  static const char* kNames[] = {"--scene",  "--frames",   "--dt",      "--input",
                                 "--dump",   "--dump-at",  "--log",     "--seed",
                                 "--assets", "--data-dir", "--setting", "--screenshot",
                                 "--width",  "--height",   "--fps",     "--quality"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

void checkWhole(ParsedCommandLine& p, bool sawScene, bool sawFrames) {
  const RunOptions& o = p.options;
  if (!sawScene) p.errors.push_back("--scene NAME|FILE is required (see --help)");
  // A window plays until it is closed; a headless run or a screenshot needs its length.
  if (!sawFrames && (o.headless || !o.screenshotFile.empty()))
    p.errors.push_back("--frames N is required (see --help)");
  if (o.headless && !o.screenshotFile.empty())
    p.errors.push_back("--screenshot needs a window: leave out --headless");
  if (!o.dumpAt.empty() && o.dumpFile.empty())
    p.errors.push_back("--dump-at needs --dump FILE to write to");
  // Without --frames the count is 0, which would reject every later frame, so the test needs
  // sawFrames. With --frames 100, "50,120" fails on 120, while 100 itself passes.
  if (sawFrames && !o.dumpAt.empty() && o.dumpAt.back() > o.frames)
    p.errors.push_back("--dump-at: frame " + std::to_string(o.dumpAt.back()) +
                       " is after the last frame " + std::to_string(o.frames));
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::string& defaultAssetsDir) {
  ParsedCommandLine p;
  p.options.assetsDir = defaultAssetsDir;
  p.options.headless = false;  // a player starting the game gets a window
  bool sawScene = false, sawFrames = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    size_t eq = name.find('=');
    // Words without the leading dashes stay whole, so their error message shows them as typed.
    // "--setting=a=b" splits at the first '=' and leaves "a=b" for applyValue.
    bool inlineValue = name.starts_with("--") && eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name == "--help" || name == "-h") {
      p.options.help = true;
    } else if (name == "--headless") {
      p.options.headless = true;
    } else if (name == "--summary") {
      p.options.summary = true;
    } else if (name == "--profile") {
      p.options.profile = true;
    } else if (takesValue(name)) {
      if (!inlineValue && i + 1 >= args.size()) {
        p.errors.push_back(name + " needs a value");
        continue;
      }
      // Stepping `i` here keeps the loop from reading the value as an option of its own.
      if (!inlineValue) value = args[++i];
      std::string error;
      if (!applyValue(name, value, p.options, error)) p.errors.push_back(error);
      // Noted even when the value was bad, so that the user isn't also told the option is missing.
      sawScene |= name == "--scene";
      sawFrames |= name == "--frames";
    } else if (name.starts_with("-")) {
      p.errors.push_back("unknown option '" + name + "' (see --help)");
    } else {
      p.errors.push_back("unexpected argument '" + name + "' (see --help)");
    }
  }
  if (!p.options.help) checkWhole(p, sawScene, sawFrames);
  return p;
}

// The defaults quoted in this text are typed by hand, so a changed default in RunOptions has to be
// changed here too.
std::string usageText() {
  return R"(Usage: furrow --headless --scene NAME|FILE --frames N [options]
       furrow --scene NAME|FILE [--frames N] [--screenshot FILE] [options]

With --headless, plays a scene for N frames without window or sound, at a fixed frame time, so
that the same build and input always give the same result. Without it, plays the scene in a
window in real time (F1 opens the help pages) until the window is closed or N frames are over.

  --scene NAME|FILE   a scene of the build list (assets/scenes/index.json) or a scene file
  --frames N          number of frames to run
  --dt S              real seconds per frame (default 1/60)
  --input FILE        input script to play (docs/input-script.md)
  --dump FILE         write the state dump (docs/state-dump.md)
  --dump-at F1,F2,..  frames to dump, 0 being the scene as loaded (default: the last frame)
  --log FILE          write the diagnostic log, one "FRAME<TAB>TEXT" line each
  --seed N            seed of the game's random source (default 1)
  --assets DIR        the assets folder
  --data-dir DIR      where the save file and analytics go (default: the XDG data folder)
  --setting KEY=VALUE a string setting for this run only, never saved (repeatable), e.g.
                      promo.host=http://127.0.0.1:8080 for a local promotion server
  --summary           print a short account of the run at the end
  --profile           print where the frames' time goes, phase by phase and per component
                      type, and the heap allocations per frame
  --headless          run without window or sound
  --screenshot FILE   in a window: save the last of the N frames as a PNG (frame time
                      fixed at --dt, so shots repeat)
  --width W --height H  window size in pixels (default 1280 x 720)
  --fps N             frame-rate cap of a window run, kept for the next runs (default 60;
                      30 saves battery)
  --quality N         graphics quality 0 (fastest: no shadows) to 5 (default 2)
  --help              show this text

Exit status: 0 done; 1 the scene, the script or a file could not be used; 2 bad command line.
)";
}

}  // namespace furrow
