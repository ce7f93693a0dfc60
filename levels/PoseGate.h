#pragma once
// PoseGate: a gate or a work stand that counts only while a machine is set right. While the
// player is inside its trigger and every listed part of the machine stands within its range
// (a folded paw, a lowered leg, ...), the gate is passed: it goes away and the next gate (or the
// finish) appears, as a Checkpoint does. Inside with the machine set wrong, the notice shows
// what to change; the player fixes it there or comes back.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class Text;

// One part of the machine that must stand within [min, max] on one of its local axes.
struct PosePart {
  Node* part = nullptr;    // the moving part
  std::string axis = "x";  // "x", "y", "z": local position (m); "rx", "ry", "rz": local angle (deg)
  float min = 0;           // lowest value that counts
  float max = 0;           // highest value that counts

  template <class V>
  void fields(V& v) {
    v("part", part);
    v("axis", axis);
    v("min", min);
    v("max", max);
  }

  bool holds() const;
};

class PoseGate : public Component {
 public:
  static constexpr const char* kTypeName = "PoseGate";

  std::string tag = "Player";   // tag of what passes the gate
  std::vector<PosePart> parts;  // every one must hold for the gate to count
  Node* next = nullptr;         // shown once passed: the next gate or the finish
  int number = 1;               // this gate's place in the course, from 1
  int total = 1;                // gates in the course
  Text* counter = nullptr;      // shows "Gates: <number>/<total>" once passed
  Node* notice = nullptr;       // a notice box shown while inside with the machine set wrong
  Text* noticeText = nullptr;   // its text, set to `wrongText`
  std::string wrongText;        // what to change, e.g. "Fold the paws and legs"
  AudioSource* ses = nullptr;   // played on passing

  template <class V>
  void fields(V& v) {
    v("tag", tag);
    v("parts", parts);
    v("next", next, kOptional);
    v("number", number);
    v("total", total);
    v("counter", counter, kOptional);
    v("notice", notice, kOptional);
    v("noticeText", noticeText, kOptional);
    v("wrongText", wrongText);
    v("ses", ses, kOptional);
    v("inside", inside, kState);
  }

  std::string loadProblem() const override;
  void frameStep() override;
  void onDisable() override;
  void onTriggerEnter(const Contact& contact) override;
  void onTriggerExit(const Contact& contact) override;

 private:
  bool poseHolds() const;
  void showNotice(bool on);

  int inside = 0;  // the player's colliders now inside the trigger
};

}  // namespace furrow
