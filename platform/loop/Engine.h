#pragma once
// Engine: one running game. It owns the services that outlive a scene (time and its scale, input,
// log, random source, application services, assets, quality level, and any service a later part
// adds through service<T>()) and the current Scene, and runs the frame loop.
//
// The frame loop, in this order (runFrame):
//   1. input       poll the backend; keys held / went down / went up for this frame; then
//                  every engine service's beginFrame (HTTP completions, ad notifications)
//   2. time        frame time = min(real time, 1/3 s) x time scale
//   3. start       start steps of components switched on and not started yet
//   4. physics     zero or more fixed steps: components' physics steps, then the scene systems
//                  (the physics world's step and its contact notifications)
//   5. frame       frame steps of switched-on components on active nodes
//   6. sequences   timed sequences whose wait is over resume
//   7. late        late steps
//   8. render      cameras and on-screen UI, through the presenter (none when headless)
//   9. destroy     queued destructions take effect; then a requested scene load happens

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/app/AppServices.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/input/Input.h"
#include "platform/input/RunRecording.h"
#include "platform/loop/FrameProfile.h"
#include "platform/loop/Playback.h"
#include "platform/loop/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"

namespace furrow {

class ComponentRegistry;
class Playback;

struct EngineConfig {
  std::string assetsDir = "assets";
  uint64_t seed = 1;
  bool headless = true;
};

// What a failed load says: one entry per problem, each naming file, place and reason.
struct LoadError {
  std::string file;
  std::string where;  // JSON path, e.g. /nodes/0/components/1/maxAccel
  std::string reason;
  std::string oneLine() const;
};

// A service that lives as long as the engine, across scene loads.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Runs once per frame, right after input, on the main thread: the place where outside work
  // (finished HTTP requests, notifications an ad SDK posted from its threads) enters the game.
  virtual void beginFrame() {}
};

class Engine {
 public:
  Engine(const ComponentRegistry& registry, EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Input& input() { return input_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  AppServices& app() { return app_; }
  Assets& assets() { return assets_; }
  const ComponentRegistry& registry() const { return *registry_; }
  const EngineConfig& config() const { return config_; }
  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level) { qualityLevel_ = level; }

  Scene& scene() { return *scene_; }
  // Replaces the scene at once with an empty one (tests, and the start of a load).
  Scene& resetScene(std::string name = "empty", int buildIndex = -1);

  // Scenes by name: the build list in assets/scenes/index.json, in build-index order.
  const std::vector<std::string>& sceneNames();
  // Loads at once; on any error the current scene stays and the errors are returned.
  std::vector<LoadError> loadSceneNow(const std::string& nameOrPath);
  // Loads at the end of the current frame (what game code calls).
  void loadScene(const std::string& name);
  void loadScene(int buildIndex);

  // Runs one frame with `realDt` seconds of real time since the last.
  void runFrame(float realDt);
  uint64_t frame() const { return time_.frameCount(); }
  // Frames run in the current scene so far.
  uint64_t sceneFrame() const { return sceneFrame_; }

  // What the player has done in the current scene, from its first frame (not while a recorded
  // run plays back).
  const RunRecording& recording() const { return recording_; }
  // How the game stood as the current scene began, for a recording's playback.
  PlaybackStart recordingStart() const { return recordingStart_; }
  // Plays `playback` in place of the player from the next load of its scene on; any later load
  // ends it. Replaces one waiting or playing.
  void playBack(std::unique_ptr<Playback> playback);
  // The playback that is playing now, or null.
  Playback* playback();

  // Drawing hook for the window layer; runs in phase 8 unless headless.
  void setPresenter(std::function<void(Scene&)> presenter) { presenter_ = std::move(presenter); }
  // Called after phase 1 with the frame number; the runner feeds its script through it.
  void setFrameInputHook(std::function<void(uint64_t)> hook) { inputHook_ = std::move(hook); }

  template <class T>
  T& service();
  // The service if some code has made it, else null (does not make one).
  template <class T>
  T* findService();

  // Per-phase timing of the frames from now on (--profile); null while not profiling.
  void enableProfile();
  FrameProfile* profile() { return profile_.get(); }
  // The profile's slot for whole frames, for FrameProfile::report.
  int frameSlot() const { return profileSlots_.frame; }

 private:
  void applyPendingLoad();
  void sceneBegins();
  void endPlayback();
  void holdFrame();
  void playbackActions();
  void playerKeysDuringPlayback();

  const ComponentRegistry* registry_;
  EngineConfig config_;
  Time time_;
  Input input_;
  Log log_;
  Random random_;
  AppServices app_;
  Assets assets_;
  int qualityLevel_ = 2;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceTypes_;
  std::unique_ptr<Scene> scene_;
  RunRecording recording_;
  PlaybackStart recordingStart_;
  std::unique_ptr<Playback> playback_;
  uint64_t sceneFrame_ = 0;  // frames run in the current scene
  std::optional<std::string> pendingLoad_;
  std::vector<std::string> sceneNames_;
  bool sceneNamesRead_ = false;
  std::function<void(Scene&)> presenter_;
  std::function<void(uint64_t)> inputHook_;
  std::unique_ptr<FrameProfile> profile_;
  struct {
    int frame, input, start, sequences, render, destroy;
  } profileSlots_{};
};

template <class T>
T* Engine::findService() {
  for (size_t i = 0; i < services_.size(); ++i)
    if (serviceTypes_[i] == std::type_index(typeid(T))) return static_cast<T*>(services_[i].get());
  return nullptr;
}

template <class T>
T& Engine::service() {
  for (size_t i = 0; i < services_.size(); ++i)
    if (serviceTypes_[i] == std::type_index(typeid(T))) return static_cast<T&>(*services_[i]);
  services_.push_back(std::make_unique<T>(*this));
  serviceTypes_.emplace_back(typeid(T));
  return static_cast<T&>(*services_.back());
}

}  // namespace furrow
