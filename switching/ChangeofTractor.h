#pragma once
// Handing over between the two tractors of a scene with Tab. The view and the implement controls
// change at once; the engines change in a short timed sequence: the outgoing tractor stops at
// once, its controller and dashboard go after 0.5 s, and the incoming tractor's controller comes
// on after 0.8 s and its engine starts at 0.9 s.
//
// Tab is only taken while tractor A is current and running (to B) or while B is current (back
// to A). A Tab while a hand-over is still running is refused as well: the two sequences would
// otherwise toggle the same engines out of step, leaving a tractor running with its controller
// off. The scene starts with A current: A's camera and dashboard on, B's controller, camera,
// dashboard and implement components off; this component sets nothing up itself.

#include "platform/loop/Sequence.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/Tractor_01.h"

namespace furrow {

class Node;

class ChangeofTractor : public Component {
 public:
  static constexpr const char* kTypeName = "ChangeofTractor";
  static constexpr Key kSwitchKey = Key::Tab;  // hands over to the other tractor
  static constexpr float kViewDistance = 6;    // the incoming camera starts this far out
  static constexpr float kStopWait = 0.5f;     // outgoing engine stops, then its dashboard goes
  static constexpr float kWakeWait = 0.3f;     // then the incoming controller comes on
  static constexpr float kStartWait = 0.1f;    // then the incoming engine starts

  Node* Tractor_A = nullptr;              // tractor A's object
  Node* Tractor_B = nullptr;              // tractor B's object
  Node* Canvas_Tractor_A = nullptr;       // tractor A's dashboard
  Node* Canvas_Tractor_B = nullptr;       // tractor B's dashboard
  Camera* CamTractor_A = nullptr;         // tractor A's camera
  Camera* CamTractor_B = nullptr;         // tractor B's camera
  Tractor_01* TR_A = nullptr;             // tractor A's controller: its engine flag gates the key
  Node* Loader_Back_Tractor_A = nullptr;  // tractor A's backhoe, its component switched
  Node* Shovel_For_Tractor_A = nullptr;   // tractor A's shovel, its component switched
  Node* Trailer_1_Tractor_A = nullptr;    // tractor A's multi-function implement
  Node* Trailer_2_Tractor_A = nullptr;    // tractor A's first tipping trailer
  Node* Trailer_3_Tractor_A = nullptr;    // tractor A's second tipping trailer
  Node* Loader_Back_Tractor_B = nullptr;  // tractor B's backhoe, its component switched
  Node* Shovel_For_Tractor_B = nullptr;   // tractor B's shovel, its component switched
  Node* Trailer_1_Tractor_B = nullptr;    // tractor B's multi-function implement
  Node* Trailer_2_Tractor_B = nullptr;    // tractor B's first tipping trailer
  Node* Trailer_3_Tractor_B = nullptr;    // tractor B's second tipping trailer

  // Only checks the scene: a tractor object without a controller is logged, and then skipped.
  void start() override;
  void frameStep() override;

  // Swaps which tractor's implement components are switched on.
  void DopOff();

  bool aIsCurrent() const { return CH; }
  bool switching() const;

  template <class V>
  void fields(V& v) {
    v("Tractor_A", Tractor_A);
    v("Tractor_B", Tractor_B);
    v("CH", CH, kState);
    v("Canvas_Tractor_A", Canvas_Tractor_A);
    v("Canvas_Tractor_B", Canvas_Tractor_B);
    v("CamTractor_A", CamTractor_A);
    v("CamTractor_B", CamTractor_B);
    v("TR_A", TR_A);
    v("dopOff_pro", dopOff_pro, kState);
    v("Loader_Back_Tractor_A", Loader_Back_Tractor_A);
    v("Shovel_For_Tractor_A", Shovel_For_Tractor_A);
    v("Trailer_1_Tractor_A", Trailer_1_Tractor_A);
    v("Trailer_2_Tractor_A", Trailer_2_Tractor_A);
    v("Trailer_3_Tractor_A", Trailer_3_Tractor_A);
    v("Loader_Back_Tractor_B", Loader_Back_Tractor_B);
    v("Shovel_For_Tractor_B", Shovel_For_Tractor_B);
    v("Trailer_1_Tractor_B", Trailer_1_Tractor_B);
    v("Trailer_2_Tractor_B", Trailer_2_Tractor_B);
    v("Trailer_3_Tractor_B", Trailer_3_Tractor_B);
    v.op("DopOff", &ChangeofTractor::DopOff);
  }

 private:
  // The hand-overs, A to B and B to A.
  Sequence SMTractorA();
  Sequence SMTractorB();
  Sequence handOver(bool toB);
  // The camera that takes over, at its fresh distance; the other one off.
  void switchView(bool toB);
  void switchImplements(bool tractorA, bool on);

  bool CH = true;          // true while tractor A is current
  bool dopOff_pro = true;  // true while tractor A's implements are the active ones
};

}  // namespace furrow
