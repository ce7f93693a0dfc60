#pragma once
// LevelHud: a level's on-screen frame (assets/prefabs/level_hud.json). During play it shows one
// pause button; the pause, success and failure panels carry every other choice. The pause panel
// opens from the pause button, Escape (the phone's back button) and the window losing focus, and
// keeps the game frozen (the level clock stops) until Resume; Escape there resumes, or first
// closes the settings. While the success or failure panel shows, the pause button is gone and
// Escape does nothing: those panels are left by their own buttons. As the success panel first
// shows, the run is offered as the level's best run (BestRuns), with its stars and time.

#include <limits>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class CountDown;
class Node;
class Text;

class LevelHud : public Component {
 public:
  static constexpr const char* kTypeName = "LevelHud";

  Node* pauseButton = nullptr;    // shown during play only
  Node* pausePanel = nullptr;     // Resume, Restart, Settings, Levels, Home
  Node* settingsPanel = nullptr;  // opened from the pause panel
  Node* successPanel = nullptr;   // the finish
  Node* failurePanel = nullptr;   // the clock ran out
  CountDown* clock = nullptr;     // the level's clock
  Text* resultText = nullptr;     // on the success panel: the time to spare

  template <class V>
  void fields(V& v) {
    v("pauseButton", pauseButton);
    v("pausePanel", pausePanel);
    v("settingsPanel", settingsPanel, kOptional);
    v("successPanel", successPanel);
    v("failurePanel", failurePanel);
    v("clock", clock, kOptional);
    v("resultText", resultText, kOptional);
    v("paused", paused_, kState);
    v.op("Pause", &LevelHud::Pause);
    v.op("Resume", &LevelHud::Resume);
    v.op("OpenSettings", &LevelHud::OpenSettings);
    v.op("CloseSettings", &LevelHud::CloseSettings);
    v.op("Levels", &LevelHud::Levels);
    v.op("Home", &LevelHud::Home);
  }

  void start() override;
  void frameStep() override;

  void Pause();
  void Resume();
  void OpenSettings();
  void CloseSettings();
  // The pause panel's ways out: time runs again (a scene loaded from a paused game would start
  // paused), then win on this node leaves for level select or home.
  void Levels();
  void Home();

  bool paused() const { return paused_; }
  // The success or the failure panel is up.
  bool levelOver() const;

 private:
  void showPlayControls();
  void showResult();
  void offerBestRun();
  bool paused_ = false;      // the pause panel is up and holds the game frozen
  bool finishSeen_ = false;  // the success panel has shown and the run was offered as best
  float clockAtStart_ = 0;   // the level clock's seconds as the level began
  // The whole seconds the result text shows, or below any clock's before it is written.
  int resultShown_ = std::numeric_limits<int>::min();
};

}  // namespace furrow
