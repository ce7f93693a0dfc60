#pragma once
// TutorialSteps: a guided lesson, one step at a time. The hint text shows the current step's
// words; the step waits for the player to do it (press a key, start the engine, drive, stop,
// look around, or make something appear), then the next step shows. After the last step the
// `done` object is switched on (the rest of the level) and the hint goes quiet.

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class RigidBody;
class Text;
class Tractor_01;

struct TutorialStep {
  std::string text;  // what the hint says while this step waits
  // What the step waits for: "keys" (one of `keys` goes down), "engine" (the engine runs),
  // "moving" (faster than `value` m/s), "steer" (the steering is turned, by any device), "stopped"
  // (slower than `value` m/s, after moving), "look" (the camera is turned or zoomed), "active"
  // (`node` is shown), "attached" (`node` hangs under `under`, as a loader tool does once picked
  // up).
  std::string waitFor = "keys";
  std::vector<Key> keys;  // for "keys"
  float value = 1;        // m/s, for "moving" and "stopped"
  Node* node = nullptr;   // for "active" and "attached"
  Node* under = nullptr;  // for "attached"

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("waitFor", waitFor);
    v("keys", keys);
    v("value", value);
    v("node", node, kOptional);
    v("under", under, kOptional);
  }
};

class TutorialSteps : public Component {
 public:
  static constexpr const char* kTypeName = "TutorialSteps";

  std::vector<TutorialStep> steps;  // the lesson, in order
  Text* hint = nullptr;             // shows the current step
  Tractor_01* tractor = nullptr;    // whose engine and body the steps watch
  RigidBody* body = nullptr;        // the tractor's body, for speeds
  Node* done = nullptr;             // switched on after the last step
  AudioSource* ses = nullptr;       // played as each step is done
  std::string doneText;             // the hint after the last step; empty: unchanged

  int current() const { return step; }

  template <class V>
  void fields(V& v) {
    v("steps", steps);
    v("hint", hint);
    v("tractor", tractor, kOptional);
    v("body", body, kOptional);
    v("done", done, kOptional);
    v("ses", ses, kOptional);
    v("doneText", doneText);
    v("step", step, kState);
  }

  void start() override;
  void frameStep() override;

 private:
  bool stepDone(const TutorialStep& s);
  void show();

  int step = 0;           // the step waiting now; steps.size() when all are done
  bool movedYet = false;  // "stopped" waits for a stop after some driving
};

}  // namespace furrow
