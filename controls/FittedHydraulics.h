#pragma once
// What the hydraulics buttons of a tractor are, from what is fitted to it now: each button
// holds the keys the fitted machine reads (select key and direction key together for a joint,
// the one key of a toggle). Machines with many joints (the backhoe, the multi-function
// implement) list their joints for the joint selector instead of a pair of buttons each.

#include <string>
#include <vector>

#include "platform/input/Key.h"

namespace furrow {

class Tractor_01;

struct HydraulicButton {
  std::string label;      // what the button says, e.g. "ARM UP"
  std::string icon;       // the name of its icon, e.g. "loader_up" (ui/icon_loader_up.png)
  std::vector<Key> keys;  // held while the button is held
};

// One joint of a many-jointed machine: the selector shows its name, its two buttons move it.
struct HydraulicJoint {
  std::string name;        // e.g. "BOOM"
  Key select = Key::None;  // the joint's select key
  Key plus = Key::None;    // held with select by the "+" button
  Key minus = Key::None;   // held with select by the "-" button
};

struct FittedHydraulics {
  std::vector<HydraulicButton> buttons;  // in the order the slots take them
  std::vector<HydraulicJoint> joints;    // empty: no joint selector
  bool operator==(const FittedHydraulics&) const = default;
};

bool operator==(const HydraulicButton& a, const HydraulicButton& b);
bool operator==(const HydraulicJoint& a, const HydraulicJoint& b);

// The buttons `tractor` needs now: its control mode decides whether the front or the rear
// answers, as it does for the keys.
FittedHydraulics fittedHydraulics(const Tractor_01& tractor);

}  // namespace furrow
