#pragma once
// Test fixture for the frame loop, timed sequences and the scene graph: one headless engine,
// driven frame by frame (the shared scene fixture with its scripted input), and a recording
// component that writes every call it gets into one event list ("A.frame@3": component A's
// frame step in frame 3), so a test states the expected order as a plain list.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "tests/support/SceneFixture.h"

namespace furrow::test {

using Events = std::vector<std::string>;

// Writes every call into the shared event list. The hooks let a test act from inside a phase.
class Recorder : public Component {
 public:
  using Hook = std::function<void(Recorder&)>;
  Recorder(Events& events, std::string label) : events_(&events), label_(std::move(label)) {}

  Hook onStart, onPhysics, onFrame, onLate, onDisabled;

  void awake() override { note("awake"); }
  void start() override { step("start", onStart); }
  void physicsStep() override { step("physics", onPhysics); }
  void frameStep() override { step("frame", onFrame); }
  void lateStep() override { step("late", onLate); }
  void onEnable() override { note("enable"); }
  void onDisable() override { step("disable", onDisabled); }

  // A public operation, as an on-screen button would call it.
  void honk() { note("honk"); }

  void note(const std::string& what) {
    events_->push_back(label_ + "." + what + "@" + std::to_string(scene().time().frameCount()));
  }

  // Sequences used by the tests.
  Sequence waitThenNote(float seconds, std::string what) {
    co_await waitSeconds(seconds);
    note(what);
  }
  Sequence everyFrame(std::string what) {
    for (;;) {
      note(what);
      co_await nextFrame();
    }
  }

 private:
  void step(const char* what, Hook& hook) {
    note(what);
    if (hook) hook(*this);
  }
  Events* events_;
  std::string label_;
};

// A scene system stands in for the physics world: it is stepped after the components' physics
// steps, once per fixed step.
class RecordingSystem : public SceneSystem {
 public:
  explicit RecordingSystem(Scene& scene) : scene_(&scene) {}
  void fixedStep(float dt) override {
    if (events) events->push_back("world@" + std::to_string(scene_->time().frameCount()));
    lastDt = dt;
  }
  Events* events = nullptr;
  float lastDt = 0;

 private:
  Scene* scene_;
};

class EngineFixture : public SceneFixture {
 protected:
  Time& time() { return engine.time(); }
  Recorder& recorder(const std::string& label, Node* on = nullptr) {
    return (on ? *on : node(label)).addComponent<Recorder>(events, label);
  }
  void runFrames(int n, float frameTime = 0.02f) {
    for (int i = 0; i < n; ++i) engine.runFrame(frameTime);
  }
  // The events of one frame, in order ("@3" suffix).
  Events eventsOf(uint64_t frame) const {
    Events out;
    std::string suffix = "@" + std::to_string(frame);
    for (const auto& e : events)
      if (e.size() > suffix.size() &&
          e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(e);
    return out;
  }
  int count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(event + "@", 0) == 0;
    return n;
  }

  Events events;
};

}  // namespace furrow::test
