/*
 * Turns the state of a tractor into the list of hydraulics buttons and joints to offer.
 * fittedHydraulics starts from an empty list on every call and passes it through the helpers,
 * which append buttons in slot order or set the joints. Nothing is kept between calls, so a caller
 * can compare two results to see whether anything changed. Loader_ON, Lift_ON and Shovel_pro read
 * inverted here: false is what brings the buttons.
 */
#include "controls/FittedHydraulics.h"

#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "implements/Trailer.h"
#include "implements/Trailer_5.h"
#include "platform/scene/Node.h"
#include "tractor/Tractor_01.h"

namespace furrow {

namespace {

// The first component of type T at or below `node`, if the node is shown.
template <class T>
T* shownIn(Node* node) {
  // A null or hidden node gives null, so callers need just one test. The component still belongs
  // to the scene.
  if (!node || !node->activeInHierarchy()) return nullptr;
  std::vector<T*> found;
  node->getComponentsInChildren(found);
  return found.empty() ? nullptr : found.front();
}

void add(FittedHydraulics& f, std::string label, std::string icon, std::vector<Key> keys) {
  f.buttons.push_back({std::move(label), std::move(icon), std::move(keys)});
}

void frontButtons(const Tractor_01& t, FittedHydraulics& f) {
  // The loader's "forward" keys turn a joint forward and down, so its "back" keys raise it.
  if (!t.Loader_ON) {
    add(f, "ARM UP", "loader_up", {t.loaderArm.KeyAB1, t.loaderArm.KeyBAK1});
    add(f, "ARM DOWN", "loader_down", {t.loaderArm.KeyAB1, t.loaderArm.KeyFOR1});
    add(f, "PLATE UP", "plate_up", {t.loaderArm.KeyAB2, t.loaderArm.KeyBAK2});
    add(f, "PLATE DOWN", "plate_down", {t.loaderArm.KeyAB2, t.loaderArm.KeyFOR2});
    if (t.Arrow_RotC) {
      add(f, "FORKS UP", "fork_tilt_up",
          {t.forkTilt.Arrow_Rotate_keyA_B, t.forkTilt.Arrow_Rotate_keyB});
      add(f, "FORKS DOWN", "fork_tilt_down",
          {t.forkTilt.Arrow_Rotate_keyA_B, t.forkTilt.Arrow_Rotate_keyA});
    }
  }
  // Outside the loader's block, so a front lift without a loader still gets its button.
  if (!t.Lift_ON) add(f, "FRONT LIFT", "front_lift_up", {t.key_Lift});
}

// The shovel answers its keys while its component is on (the control-mode key switches it).
void shovelButtons(const Tractor_01& t, FittedHydraulics& f) {
  if (!t.Shovel_pro)
    if (const Shovel* s = shownIn<Shovel>(t.Shovel_obj); s && s->enabled()) {
      // Here keyA raises and keyB lowers, the reverse of the fork tilt and the tipping trailer.
      add(f, "BLADE UP", "lift_up", {s->tilt.Arrow_Rotate_keyA_B, s->tilt.Arrow_Rotate_keyA});
      add(f, "BLADE DOWN", "lift_down", {s->tilt.Arrow_Rotate_keyA_B, s->tilt.Arrow_Rotate_keyB});
    }
}

void backhoeJoints(const LoaderBack& b, FittedHydraulics& f) {
  // One pair of direction keys serves all six joints; the select key held with it tells them
  // apart.
  const Key a = b.Arrow_Rotate_keyA_Paw_FL, k = b.Arrow_Rotate_keyB_Paw_FL;
  f.joints = {{"LEFT LEG", b.pawFL.select, a, k},    {"RIGHT LEG", b.pawFR.select, a, k},
              {"SWIVEL", b.Arrow_Rotate0_key, a, k}, {"BOOM", b.arm1.select, a, k},
              {"STICK", b.arm2.select, a, k},        {"BUCKET", b.endPair.select, a, k}};
}

void craneJoints(const Trailer_5& c, FittedHydraulics& f) {
  const Key a = c.joint0.Arrow_Rotate_keyA, k = c.joint0.Arrow_Rotate_keyB;
  // Assigns rather than appends, and trailerButtons runs after backhoeJoints, so the crane's
  // joints replace the backhoe's when both are present.
  f.joints = {{"TURRET", c.key_AB_6, a, k},         {"BOOM", c.joint0.Arrow_Rotate_keyA_B, a, k},
              {"ARM", c.joint1.select, a, k},       {"ARM 2", c.joint2.select, a, k},
              {"TELESCOPE", c.slide3.select, a, k}, {"TOOL", c.joint4.select, a, k},
              {"CLAW", c.pair5.select, a, k},       {"LEFT PAW", c.pawL.select, a, k},
              {"RIGHT PAW", c.pawR.select, a, k},   {"LEFT LEG", c.pawLUp.select, a, k},
              {"RIGHT LEG", c.pawRUp.select, a, k}};
}

void trailerButtons(const Tractor_01& t, FittedHydraulics& f) {
  for (Node* n : {t.trailers[1].node, t.trailers[2].node})
    if (const Trailer* tip = shownIn<Trailer>(n)) {
      add(f, "TIP UP", "tip_up",
          {tip->tipping.Arrow_Rotate_keyA_B, tip->tipping.Arrow_Rotate_keyB});
      add(f, "TIP DOWN", "tip_down",
          {tip->tipping.Arrow_Rotate_keyA_B, tip->tipping.Arrow_Rotate_keyA});
      add(f, "TAILGATE", "lid_open", {tip->lid.key});
    }
  if (const Trailer_5* crane = shownIn<Trailer_5>(t.trailers[0].node)) craneJoints(*crane, f);
}

}  // namespace

// The defaulted comparison of FittedHydraulics uses this for each button. Keys count too, so a
// rebound key makes two lists differ even under the same labels.
bool operator==(const HydraulicButton& a, const HydraulicButton& b) {
  return a.label == b.label && a.icon == b.icon && a.keys == b.keys;
}
bool operator==(const HydraulicJoint& a, const HydraulicJoint& b) {
  return a.name == b.name && a.select == b.select && a.plus == b.plus && a.minus == b.minus;
}

// Example: with Loader_ON false, Lift_ON, Shovel_pro and Load_A true, c and Arrow_RotC false and
// no trailer shown, the list is the mode button, two ARM, two PLATE and TOOL, six in all.
FittedHydraulics fittedHydraulics(const Tractor_01& t) {
  FittedHydraulics f;
  const bool front = !t.Loader_ON || !t.Lift_ON || !t.Shovel_pro;
  // The next press of the mode key goes the way keyCap_p says.
  if (front) add(f, t.keyCap_p ? "TO REAR" : "TO FRONT", "select_next", {t.keyCapture});
  if (!t.c) frontButtons(t, f);
  shovelButtons(t, f);
  // FRONT LIFT holds the same key_Lift, but it is listed only while c is false, so the two never
  // appear together.
  if (t.c && t.Load_A) add(f, "REAR LIFT", "lift_up", {t.key_Lift});
  if (!t.Loader_ON) add(f, "TOOL", "tool_pick", {t.KeyAttachCapture});
  if (!t.Load_A && t.LodBack) backhoeJoints(*t.LodBack, f);
  trailerButtons(t, f);
  return f;
}

}  // namespace furrow
