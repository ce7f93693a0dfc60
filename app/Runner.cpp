#include "app/Runner.h"

#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "app/WindowedSession.h"
#include "controls/PlayerSettings.h"
#include "platform/ads/Ads.h"
#include "platform/input/RunRecording.h"
#include "platform/loop/ScriptActions.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Storage.h"

namespace furrow {

namespace {

// The player's frame-rate cap in the save file: 30 for battery, 60 (the default) for smoothness.
constexpr const char* kFpsCapKey = "window.maxFps";
constexpr int kMaxFpsCap = 16384;  // what the command line takes

// The component of registered type `type` on `node`, or null.
Component* componentOfType(const Node& node, std::string_view type) {
  for (const auto& c : node.components())
    if (c->typeName() == type) return c.get();
  return nullptr;
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

Runner::Runner(const ComponentRegistry& registry, RunOptions options, std::ostream& out,
               std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
  EngineConfig config;
  config.assetsDir = options_.assetsDir.empty() ? config.assetsDir : options_.assetsDir;
  config.seed = options_.seed;
  config.headless = options_.headless;
  engine_ = std::make_unique<Engine>(registry, std::move(config));
  if (options_.quality >= 0) engine_->setQualityLevel(options_.quality);
  // Adverts live in the ad layer, beside the scene: every dumped frame says how they stand.
  dump_.addSection("ads", [](Engine& engine) {
    Ads* ads = engine.findService<Ads>();
    return ads ? ads->stateJson() : Ads::emptyStateJson();
  });
}

Runner::~Runner() {
  // The window goes before the engine it presents; the engine goes before the rest: its scene's
  // components may still log while they go, and the log file, the script and the hook it points
  // to must outlive that.
  window_.reset();
  engine_.reset();
}

int Runner::run() {
  return prepare() && loadScene() && checkScript() && play() && finish() ? 0 : 1;
}

bool Runner::prepare() {
  // The log first, so that what the save file says on opening (set aside, unusable) is in it.
  if (!options_.logFile.empty()) {
    logFile_.open(options_.logFile, std::ios::binary | std::ios::trunc);
    if (!logFile_) {
      err_ << options_.logFile << ": cannot write the log file\n";
      return false;
    }
    engine_->log().setSink(
        [this](const Log::Line& l) { logFile_ << l.frame << '\t' << oneLine(l.text) << '\n'; });
  }
  // Headless, the on-screen UI lies on a screen of the window size, where script touches land.
  if (options_.headless)
    engine_->service<RenderWorld>().safeArea =
        Rect{{0, 0}, {static_cast<float>(options_.width), static_cast<float>(options_.height)}};
  // A save file that cannot be opened is no reason to stop: the game keeps progress in memory.
  if (!options_.dataDir.empty() && !engine_->service<Storage>().openIn(options_.dataDir))
    err_ << options_.dataDir << ": cannot open the save file; progress will not be saved\n";
  for (const auto& [key, value] : options_.settings)
    engine_->service<Storage>().setForSession(key, value);
  // The player's settings apply from the start; a quality on the command line is for this run.
  engine_->service<PlayerSettings>();
  if (options_.quality >= 0) engine_->setQualityLevel(options_.quality);
  if (!options_.inputFile.empty()) {
    std::vector<ScriptError> errors;
    InputScript script = readInputScript(options_.inputFile, errors);
    for (const auto& e : errors) err_ << e.oneLine() << "\n";
    if (!errors.empty()) return false;
    input_ = std::make_unique<ScriptedInput>(std::move(script));
    scriptRouter_ = std::make_unique<PointerRouter>(engine_->service<RenderWorld>());
    scriptGestures_ = std::make_unique<PointerGestures>(*scriptRouter_);
    input_->onTouch([this](const ScriptEvent& e, InputEvents& out) { scriptTouch(e, out); });
    engine_->input().setBackend(input_.get());
    engine_->setFrameInputHook([this](uint64_t frame) { runNodeEvents(frame); });
  }
  return options_.headless || openWindow();
}

bool Runner::openWindow() {
  SessionOptions s;
  s.width = options_.width;
  s.height = options_.height;
  s.fixedDt = options_.dtGiven || !options_.screenshotFile.empty();
  // A fixed-time run never waits for the clock; it leaves the save file alone.
  s.maxFps = s.fixedDt && !options_.fpsGiven ? options_.maxFps : frameRateCap();
  s.dt = options_.dt;
  s.screenshotFile = options_.screenshotFile;
  s.hostPacesFrames = options_.hostPacesFrames;
  window_ = std::make_unique<WindowedSession>(*engine_, s);
  std::string error;
  if (!window_->open(error)) {
    err_ << "window: " << error << "\n";
    return false;
  }
  // The script goes through the same engine hook as headless; SDL only keeps the window alive.
  if (input_) window_->useScript(input_.get());
  return true;
}

// --fps sets the cap and keeps it for the next runs, as a settings menu would; without it the
// stored cap holds.
int Runner::frameRateCap() {
  Storage& storage = engine_->service<Storage>();
  if (options_.fpsGiven) {
    if (SaveResult r = storage.setInt(kFpsCapKey, options_.maxFps); !r)
      engine_->log().write("window: the frame-rate cap is not kept: " + r.error);
    return options_.maxFps;
  }
  const int64_t stored = storage.getInt(kFpsCapKey, options_.maxFps);
  return stored >= 1 && stored <= kMaxFpsCap ? static_cast<int>(stored) : options_.maxFps;
}

bool Runner::playInWindow() {
  while (windowFrame()) {
  }
  return endWindowPlay();
}

bool Runner::windowFrame() {
  if (windowFrames_ == 0 && wantsDump(0)) dump_.capture(*engine_);
  const uint64_t frames = options_.frames;
  if ((frames != 0 && windowFrames_ >= frames) || stopped_) return false;
  const uint64_t f = ++windowFrames_;
  if (input_) window_->setFixedDt(input_->frameTimeOf(f, options_.dt));
  if (!window_->frame(f == frames)) return false;
  if (wantsDump(f)) dump_.capture(*engine_);
  return true;
}

bool Runner::endWindowPlay() {
  if (window_->screenshotFailed()) {
    err_ << options_.screenshotFile << ": cannot write the screenshot\n";
    return false;
  }
  char line[160];
  const DrawCounts& drawn = window_->sceneCounts();
  std::snprintf(line, sizeof line,
                "window: %.2f ms per frame; the last drew the scene in %zu calls, %zu triangles",
                window_->meanFrameMs(), drawn.draws, drawn.triangles);
  engine_->log().write(line);
  return !stopped_;
}

bool Runner::loadScene() {
  std::vector<LoadError> errors = engine_->loadSceneNow(options_.scene);
  for (const auto& e : errors) err_ << oneLine(e.oneLine()) << "\n";
  return errors.empty();
}

bool Runner::checkScript() {
  if (!input_) return true;
  const ComponentRegistry& registry = engine_->registry();
  std::vector<Node*> nodes;
  engine_->scene().allNodes(nodes);
  bool ok = true;
  for (const ScriptEvent& e : input_->script().events) {
    if (e.kind == ScriptEvent::Kind::ClassCall) {
      ok = checkClassCall(e) && ok;
      continue;
    }
    if (e.kind != ScriptEvent::Kind::Call) continue;
    if (!registry.find(e.type)) {
      err_ << placeOf(e) << ": unknown component type '" << e.type << "'\n";
      ok = false;
      continue;
    }
    // Operations belong to the type; any instance in the scene can say which it has.
    for (Node* n : nodes) {
      Component* c = componentOfType(*n, e.type);
      if (!c) continue;
      std::string error;
      if (!registry.findOp(*c, e.op, error)) {
        err_ << placeOf(e) << ": " << error << "\n";
        ok = false;
      }
      break;
    }
  }
  return ok;
}

// A class-wide operation is the type's own: whether it exists needs no scene at all.
bool Runner::checkClassCall(const ScriptEvent& e) {
  const ComponentRegistry& registry = engine_->registry();
  if (!registry.find(e.type)) {
    err_ << placeOf(e) << ": unknown component type '" << e.type << "'\n";
    return false;
  }
  std::string error;
  if (registry.findClassOp(e.type, e.op, error)) return true;
  err_ << placeOf(e) << ": " << error << "\n";
  return false;
}

bool Runner::wantsDump(uint64_t frame) const {
  if (options_.dumpFile.empty()) return false;
  if (options_.dumpAt.empty()) return frame == options_.frames;
  return std::binary_search(options_.dumpAt.begin(), options_.dumpAt.end(), frame);
}

bool Runner::play() {
  if (options_.profile) engine_->enableProfile();
  if (window_) return playInWindow();
  if (wantsDump(0)) dump_.capture(*engine_);
  // Allocations are counted over the frames alone; the second half is the steady state.
  const uint64_t steadyFrom = options_.frames / 2 + 1;
  size_t allocations = 0, steady = 0;
  for (uint64_t f = 1; f <= options_.frames && !stopped_; ++f) {
    const size_t before = heapCount_ ? heapCount_() : 0;
    engine_->runFrame(input_ ? input_->frameTimeOf(f, options_.dt) : options_.dt);
    const size_t made = heapCount_ ? heapCount_() - before : 0;
    allocations += made;
    if (f >= steadyFrom) steady += made;
    if (wantsDump(f)) dump_.capture(*engine_);
  }
  if (options_.profile)
    out_ << profileReport(options_.frames, allocations, steady, options_.frames - steadyFrom + 1);
  return !stopped_;
}

std::string Runner::profileReport(uint64_t frames, size_t allocations, size_t steadyAllocations,
                                  uint64_t steadyFrames) {
  FrameProfile& profile = *engine_->profile();
  std::string out = "profile: " + std::to_string(profile.frames()) + " frames of scene '" +
                    engine_->scene().name() + "'\n" + profile.report(engine_->frameSlot());
  char line[160];
  if (!heapCount_) {
    out += "heap allocations: not counted in this build\n";
  } else {
    std::snprintf(line, sizeof line,
                  "heap allocations: %.2f per frame over all %llu frames, %.2f per frame in the "
                  "second half (steady state)\n",
                  frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0,
                  static_cast<unsigned long long>(frames),
                  steadyFrames
                      ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames)
                      : 0.0);
    out += line;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::snprintf(line, sizeof line, "peak memory: %.1f MiB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
  return out + line;
}

bool Runner::finish() {
  logFile_.flush();
  if (!options_.dumpFile.empty()) {
    std::string error;
    if (!dump_.writeFile(options_.dumpFile, error)) {
      err_ << error << "\n";
      return false;
    }
  }
  if (options_.summary) out_ << summary();
  return true;
}

void Runner::scriptTouch(const ScriptEvent& e, InputEvents& out) {
  const int64_t finger = e.button;
  if (e.kind == ScriptEvent::Kind::TouchDown) scriptGestures_->down(finger, e.xy, out);
  if (e.kind == ScriptEvent::Kind::TouchMove) scriptGestures_->move(finger, e.xy, out);
  if (e.kind == ScriptEvent::Kind::TouchUp) scriptGestures_->up(finger, out);
}

void Runner::runNodeEvents(uint64_t frame) {
  for (const ScriptEvent* e : input_->nodeEventsOf(frame)) {
    if (stopped_) return;
    runNodeEvent(*e);
  }
}

void Runner::runNodeEvent(const ScriptEvent& e) {
  std::string message;
  const ScriptActionResult result = runScriptAction(*engine_, e, message);
  if (result == ScriptActionResult::NoNode) {
    // The script does not fit the scene: stop rather than replay something else.
    std::string line = placeOf(e) + ": " + message + " at frame " + std::to_string(e.frame);
    engine_->log().write(line);
    err_ << line << "\n";
    stopped_ = true;
    return;
  }
  if (result == ScriptActionResult::Problem) return scriptProblem(e, message);
  // Presses are recorded by their buttons; calls stand for controls the recording cannot see.
  if (RunRecording* r = engine_->input().recordingNow()) r->call(e);
}

void Runner::scriptProblem(const ScriptEvent& e, const std::string& what) {
  // The scene goes on as a player's would after a tap on nothing; the log keeps the reason.
  engine_->log().write(placeOf(e) + ": " + what);
}

std::string Runner::placeOf(const ScriptEvent& e) const {
  return input_->script().file + ":" + std::to_string(e.line);
}

std::string Runner::summary() {
  Scene& scene = engine_->scene();
  std::vector<Node*> nodes;
  scene.allNodes(nodes);
  std::map<std::string, int> byType;
  size_t components = 0;
  for (Node* n : nodes)
    for (const auto& c : n->components()) {
      ++components;
      ++byType[*c->typeName() ? c->typeName() : "?"];
    }
  char time[64];
  std::snprintf(time, sizeof time, "%.3f s of game time (time scale %g)", engine_->time().time(),
                static_cast<double>(engine_->time().timeScale()));
  std::string s = "scene " + scene.name() + ": " + std::to_string(engine_->frame()) + " frames, " +
                  time + "\n" + std::to_string(nodes.size()) + " nodes, " +
                  std::to_string(components) + " components";
  std::string sep = " (";
  for (const auto& [type, count] : byType) {
    s += sep + std::to_string(count) + " " + type;
    sep = ", ";
  }
  if (!byType.empty()) s += ")";
  const auto& lines = engine_->log().lines();
  s += "\n" + std::to_string(lines.size()) + (lines.size() == 1 ? " log line\n" : " log lines\n");
  const size_t shown = std::min<size_t>(lines.size(), 10);
  for (size_t i = lines.size() - shown; i < lines.size(); ++i)
    s += "  " + std::to_string(lines[i].frame) + "  " + oneLine(lines[i].text) + "\n";
  return s;
}

}  // namespace furrow
