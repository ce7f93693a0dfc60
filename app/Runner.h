#pragma once
// Runner: one session. It makes the engine, loads the scene, plays the frames with the input
// script, and writes the dump, the log and the summary. Headless, the frames run at a fixed frame
// time; in a window (WindowedSession) in real time, or at --dt for screenshots. Every problem is
// one line on the error stream; nothing of a bad run throws or crashes.

#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/StateDump.h"
#include "platform/ui/PointerGestures.h"

namespace furrow {

class WindowedSession;

class Runner {
 public:
  Runner(const ComponentRegistry& registry, RunOptions options, std::ostream& out,
         std::ostream& err);
  ~Runner();

  // The whole session; the process's exit status (0 done, 1 failed).
  int run();

  // The steps of run(), in order; tests that build their scene in code skip loadScene().
  bool prepare();  // reads the input script, opens the log file and, if wanted, the window
  bool loadScene();
  // The script's calls against the loaded scene: an unknown component type, or an operation its
  // type does not have, stops the run before the first frame with one line per call.
  bool checkScript();
  bool checkClassCall(const ScriptEvent& e);
  bool play();    // runs the frames, capturing the dumped ones
  bool finish();  // writes the dump and prints the summary
  // play() in a window, one frame per call, for a host that runs the frames itself (the
  // browser's animation frames): windowFrame() until it returns false, then endWindowPlay().
  bool windowFrame();
  bool endWindowPlay();

  Engine& engine() { return *engine_; }
  // How --profile counts heap allocations (the executable's allocator counter); without one the
  // profile says it cannot count them.
  void setHeapCounter(size_t (*count)()) { heapCount_ = count; }
  std::string summary();

 private:
  bool wantsDump(uint64_t frame) const;
  bool openWindow();
  int frameRateCap();
  bool playInWindow();
  void runNodeEvents(uint64_t frame);
  void scriptTouch(const ScriptEvent& e, InputEvents& out);
  void runNodeEvent(const ScriptEvent& e);
  void scriptProblem(const ScriptEvent& e, const std::string& what);
  std::string placeOf(const ScriptEvent& e) const;  // "file:line" of a script event

  std::string profileReport(uint64_t frames, size_t allocations, size_t steadyAllocations,
                            uint64_t steadyFrames);

  RunOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptedInput> input_;
  std::unique_ptr<PointerRouter> scriptRouter_;  // the script's fingers on the on-screen UI
  std::unique_ptr<PointerGestures> scriptGestures_;
  std::unique_ptr<WindowedSession> window_;
  StateDump dump_;
  std::ofstream logFile_;
  uint64_t windowFrames_ = 0;  // frames played in the window so far
  size_t (*heapCount_)() = nullptr;
  bool stopped_ = false;  // a script event could not be carried out; the run ends
};

}  // namespace furrow
