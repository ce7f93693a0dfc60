/*
 * Owns the current scene and drives it one frame at a time through a fixed order of phases, from
 * input to destructions and loads. A load requested during a frame is only noted and carried out
 * at its end, where sceneBegins() chooses between recording the player and starting a waiting
 * playback. While a playback runs, its script supplies input and frame times. A paused or finished
 * one turns frames into holds, which leave the scene's own frame count where it is.
 */
#include "platform/loop/Engine.h"

#include <algorithm>
#include <filesystem>

#include "platform/loop/ScriptActions.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"

namespace furrow {

std::string LoadError::oneLine() const {
  std::string s = file;
  if (!where.empty()) s += ": at " + where;
  return s + ": " + reason;
}

Engine::Engine(const ComponentRegistry& registry, EngineConfig config)
    : registry_(&registry),
      config_(std::move(config)),
      random_(config_.seed),
      assets_(config_.assetsDir) {
  app_.setLog(&log_);
  input_.setRecording(&recording_);
  scene_ = std::make_unique<Scene>(*this, "empty");
}

Engine::~Engine() {
  // The scene's components may use engine services while they go.
  input_.setReplay(nullptr);
  playback_.reset();
  scene_.reset();
  services_.clear();
}

Scene& Engine::resetScene(std::string name, int buildIndex) {
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, std::move(name), buildIndex);
  return *scene_;
}

const std::vector<std::string>& Engine::sceneNames() {
  if (!sceneNamesRead_) {
    std::vector<LoadError> ignored;
    // Problems with the index are dropped here; loadSceneNow() reads the index again and returns
    // them.
    for (const auto& s : readSceneIndex(config_.assetsDir, ignored)) sceneNames_.push_back(s.name);
    sceneNamesRead_ = true;
  }
  return sceneNames_;
}

std::vector<LoadError> Engine::loadSceneNow(const std::string& nameOrPath) {
  std::vector<LoadError> errors;
  std::vector<SceneSource> index = readSceneIndex(config_.assetsDir, errors);
  if (!errors.empty()) return errors;
  SceneSource source;
  auto it = std::find_if(index.begin(), index.end(),
                         [&](const SceneSource& s) { return s.name == nameOrPath; });
  if (it != index.end()) {
    source = *it;
  } else if (std::filesystem::is_regular_file(nameOrPath)) {
    source = {std::filesystem::path(nameOrPath).stem().string(), nameOrPath, -1};
    // A file that is also in the build list keeps its build index.
    for (const auto& s : index)
      if (std::filesystem::equivalent(s.file, nameOrPath)) source.buildIndex = s.buildIndex;
  } else {
    std::string known;
    for (const auto& s : index) known += (known.empty() ? "" : ", ") + s.name;
    errors.push_back({nameOrPath, "", "no scene of that name or file; scenes: " + known});
    return errors;
  }
  // The new scene is built while the old one still exists, so a failed load leaves the old one
  // running.
  std::unique_ptr<Scene> loaded;
  try {
    loaded = loadSceneFile(*this, source, errors);
  } catch (const std::exception& e) {
    // Whatever a file does to the loader, the running game goes on with the scene it has.
    errors.push_back({source.file, "", std::string("cannot load: ") + e.what()});
    return errors;
  }
  if (!loaded) return errors;
  scene_.reset();  // the old scene goes before the new one takes part
  scene_ = std::move(loaded);
  // Must follow the swap, since it reads the new scene's name, and precede finishLoading(), so
  // that the playback or recording and the time settings are in place by then.
  sceneBegins();
  scene_->finishLoading();
  return errors;
}

// A new scene: a playback waiting for it starts, one that played ends, and otherwise the
// recording starts over with what the player holds as it begins.
void Engine::sceneBegins() {
  sceneFrame_ = 0;
  // A playback handed over by BestRuns::watch() has not started when its scene arrives, so it
  // passes this test. Loading that scene again later finds it started and ends it.
  if (playback_ && (playback_->started() || playback_->start().scene != scene_->name()))
    endPlayback();
  if (!playback_) {
    recordingStart_ = {scene_->name(), 0, time_.physicsCarry(), time_.timeScale()};
    recording_.begin(scene_->name(), input_.keysHeld(), input_.mouseButtonsHeld(),
                     input_.pointerPosition());
    return;
  }
  recording_.stop();
  input_.releaseAll();
  // Physics steps must fall in the same frames as in the recording. With a 0.02 s step, for
  // instance, 0.0125 s left over plus a first frame of 0.01 s gives a step, while starting from 0
  // gives none.
  time_.setPhysicsCarry(playback_->start().physicsCarry);
  time_.setTimeScale(playback_->start().timeScale);
  input_.setReplay(&playback_->input());
  playback_->markStarted();
}

// The new playback only waits here until sceneBegins() meets its scene. Passing null just ends the
// current one.
void Engine::playBack(std::unique_ptr<Playback> playback) {
  endPlayback();
  playback_ = std::move(playback);
}

// A playback still waiting for its scene is not reported, so the frame that requested the load
// finishes as ordinary play.
Playback* Engine::playback() {
  return playback_ && playback_->started() ? playback_.get() : nullptr;
}

void Engine::endPlayback() {
  input_.setReplay(nullptr);
  // Keys the replay held down would otherwise stay down for the player. A waiting playback has fed
  // no input, so the player's own keys are left alone.
  if (playback_ && playback_->started()) input_.releaseAll();
  playback_.reset();
}

// A paused or finished playback: the player's input (for the playback's own buttons) and the
// drawing, nothing that could change the run.
// The frame still counts (the runner's script and the backend go by frame numbers), with no time.
void Engine::holdFrame() {
  // Only the engine's frame number moves on; sceneFrame_ stays, so after a pause the replay
  // resumes with the very next recorded frame.
  const uint64_t frame = time_.frameCount() + 1;
  log_.setFrame(frame);
  input_.pollPlayerOnly(frame);
  playerKeysDuringPlayback();
  if (inputHook_) {
    input_.setPlayerLocked(true);
    inputHook_(frame);
    input_.setPlayerLocked(false);
  }
  time_.beginFrame(0);
  if (!config_.headless && presenter_) presenter_(*scene_);
  applyPendingLoad();
}

void Engine::playerKeysDuringPlayback() {
  Playback* p = playback();
  if (!p) return;
  if (input_.takeFocusLostDuringReplay()) p->setPaused(true);
  for (const auto& k : input_.playerEvents().keys) {
    if (!k.down) continue;
    if (k.key == Key::Escape) return p->leave();
    if (k.key == Key::P || k.key == Key::Space) p->setPaused(!p->paused());
  }
}

void Engine::playbackActions() {
  Playback* p = playback();
  if (!p) return;
  // Script frames count from the scene's start, hence sceneFrame_. A missing node stops the
  // playback, as the rest of the run can no longer match, while other problems are logged and the
  // remaining events still run.
  for (const ScriptEvent* e : p->input().nodeEventsOf(sceneFrame_)) {
    std::string message;
    const ScriptActionResult result = runScriptAction(*this, *e, message);
    if (result == ScriptActionResult::NoNode) {
      log_.write("replay: " + message + " at frame " + std::to_string(sceneFrame_));
      p->stop("This run no longer fits the level");
      return;
    }
    if (result == ScriptActionResult::Problem) log_.write("replay: " + message);
  }
}

void Engine::loadScene(const std::string& name) {
  pendingLoad_ = name;
}

void Engine::loadScene(int buildIndex) {
  const auto& names = sceneNames();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
    log_.write("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = names[static_cast<size_t>(buildIndex)];
}

void Engine::applyPendingLoad() {
  if (!pendingLoad_) return;
  // The request is taken out and cleared before loading, so one made while the new scene loads is
  // kept for the end of the next frame.
  std::string name = std::move(*pendingLoad_);
  pendingLoad_.reset();
  for (const auto& e : loadSceneNow(name)) log_.write(e.oneLine());
}

void Engine::enableProfile() {
  if (profile_) return;
  profile_ = std::make_unique<FrameProfile>();
  profileSlots_.frame = profile_->slot("frame (all phases)");
  profileSlots_.input = profile_->slot("input");
  profileSlots_.start = profile_->slot("start steps");
  profileSlots_.sequences = profile_->slot("timed sequences");
  profileSlots_.render = profile_->slot("render submit");
  profileSlots_.destroy = profile_->slot("destructions and loads");
}

void Engine::runFrame(float realDt) {
  if (Playback* p = playback()) {
    if (p->paused() || p->over(sceneFrame_)) return holdFrame();
    // sceneFrame_ has not advanced yet: after 41 played frames, this asks for the time of frame
    // 42.
    realDt = p->input().frameTimeOf(sceneFrame_ + 1, realDt);
  }
  ++sceneFrame_;
  input_.setReplayFrame(sceneFrame_);
  recording_.frameStarts(std::min(std::max(realDt, 0.0f), Time::kMaxFrameTime));
  const uint64_t frame = time_.frameCount() + 1;
  log_.setFrame(frame);
  // This reference holds for the whole frame because loads wait until applyPendingLoad(), which
  // may destroy the scene; nothing may use it after that call.
  Scene& scene = *scene_;
  FrameProfile* profile = profile_.get();
  ProfileScope whole(profile, profileSlots_.frame);
  if (profile) profile->countFrame();

  // 1. Input.
  {
    ProfileScope phase(profile, profileSlots_.input);
    input_.setInputPhase(true);
    input_.beginFrame(frame, std::min(std::max(realDt, 0.0f), Time::kMaxFrameTime));
    playerKeysDuringPlayback();
    playbackActions();
    if (inputHook_) {
      input_.setPlayerLocked(playback() != nullptr);
      inputHook_(frame);
      input_.setPlayerLocked(false);
    }
    // An index and a fresh size() keep the loop valid if a service's beginFrame() leads to another
    // service being added.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->beginFrame();
    input_.setInputPhase(false);
  }
  // 2. Time.
  time_.beginFrame(realDt);
  scene.sequences().setClock(time_.time(), frame);
  // 3. Start steps.
  {
    ProfileScope phase(profile, profileSlots_.start);
    scene.runStartSteps();
  }
  // 4. Physics steps.
  for (int steps = time_.takeFixedSteps(); steps > 0; --steps) {
    time_.setInFixedStep(true);
    scene.runPhysicsSteps();
    scene.runFixedSystems(time_.fixedDeltaTime());
    time_.setInFixedStep(false);
  }
  // 5. Frame steps.
  scene.runFrameSteps();
  // 6. Timed sequences.
  {
    ProfileScope phase(profile, profileSlots_.sequences);
    scene.sequences().resumeDue(time_.time(), frame);
  }
  // 7. Late steps.
  scene.runLateSteps();
  // 8. Render.
  if (!config_.headless && presenter_) {
    ProfileScope phase(profile, profileSlots_.render);
    presenter_(scene);
  }
  // 9. Destructions, then a requested scene load.
  ProfileScope phase(profile, profileSlots_.destroy);
  // Runs before the load so that pending destructions are applied to the scene they were requested
  // in.
  scene.applyDestructions();
  applyPendingLoad();
}

}  // namespace furrow
