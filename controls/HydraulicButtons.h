#pragma once
// HydraulicButtons: the on-screen hydraulics of the tractor being driven, fitted to what is
// attached to it (FittedHydraulics). A fixed row of button slots takes the buttons in order and
// the slots left over hide; a many-jointed machine gets the joint selector (previous / next
// joint, its name, and "+" / "-" to move it). Each slot's TouchKey holds its button's keys, so
// a button held moves the machine and letting go stops it. Fitting or removing a machine,
// switching the control mode or handing over to the other tractor swaps the set. The tipping
// trailers' own panels hide where these stand, as the slots carry their buttons. Where there are
// more buttons than slots (the loader's forks with a tipping trailer behind), the last slot turns
// into MORE, which pages through the rest.

#include <cstdint>
#include <vector>

#include "controls/FittedHydraulics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Tractor_01;

class HydraulicButtons : public Component {
 public:
  static constexpr const char* kTypeName = "HydraulicButtons";

  std::vector<Node*> slots;  // each with a TouchKey and a child "Label" with a Text
  Node* joints = nullptr;    // the joint selector: children "Name" (Text), "Plus", "Minus"

  void start() override;
  void frameStep() override;
  void SelectNext();
  void SelectPrev();

  const FittedHydraulics& shown() const { return shown_; }
  int selectedJoint() const { return joint_; }

  template <class V>
  void fields(V& v) {
    v("slots", slots);
    v("joints", joints);
    v("joint", joint_, kState);
    v("page", page_, kState);
    v.op("SelectNext", &HydraulicButtons::SelectNext);
    v.op("SelectPrev", &HydraulicButtons::SelectPrev);
  }

 private:
  Tractor_01* driven() const;
  uint64_t signature(const Tractor_01* t) const;
  void show(FittedHydraulics set);
  void showPage();
  void showJoint();
  size_t perPage() const;
  size_t pages() const;

  std::vector<Tractor_01*> tractors_;  // of the scene, found at start
  FittedHydraulics shown_;             // the set the slots show now
  uint64_t signature_ = ~0ull;         // of what was fitted when the set was last made
  int joint_ = 0;                      // index into shown_.joints
  int page_ = 0;                       // the page of buttons the slots show, from 0
  bool moreHeld_ = false;              // the MORE slot was held at the last frame step
};

}  // namespace furrow
