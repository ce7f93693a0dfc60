#include "platform/loop/Engine.h"

#include <algorithm>
#include <filesystem>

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
  scene_ = std::make_unique<Scene>(*this, "empty");
}

Engine::~Engine() {
  // The scene's components may use engine services while they go.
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
  scene_->finishLoading();
  return errors;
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
  const uint64_t frame = time_.frameCount() + 1;
  log_.setFrame(frame);
  Scene& scene = *scene_;
  FrameProfile* profile = profile_.get();
  ProfileScope whole(profile, profileSlots_.frame);
  if (profile) profile->countFrame();

  // 1. Input.
  {
    ProfileScope phase(profile, profileSlots_.input);
    input_.beginFrame(frame, std::min(std::max(realDt, 0.0f), Time::kMaxFrameTime));
    if (inputHook_) inputHook_(frame);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->beginFrame();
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
  scene.applyDestructions();
  applyPendingLoad();
}

}  // namespace furrow
