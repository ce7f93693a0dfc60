#include "switching/ChangeofTractor.h"

#include <string>
#include <utility>
#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "implements/Trailer.h"
#include "implements/Trailer_5.h"

#include "platform/app/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "view/CameraTractor.h"

namespace furrow {

namespace {

template <class T>
void switchComponent(Node* object, bool on) {
  if (!object) return;
  if (T* c = object->getComponent<T>()) c->setEnabled(on);
}

// Looked up at each use: a tractor removed while a hand-over waits is simply skipped.
Tractor_01* controllerOf(Node* tractor) {
  return tractor ? tractor->getComponent<Tractor_01>() : nullptr;
}

// STT is the engine switch's own state: true while the next toggle starts the engine.
bool engineRuns(const Tractor_01& tractor) {
  return !tractor.engineSwitch.STT;
}

void setActive(Node* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void ChangeofTractor::start() {
  for (auto [field, tractor] : {std::pair{"Tractor_A", Tractor_A}, {"Tractor_B", Tractor_B}})
    if (tractor && !controllerOf(tractor))
      scene().log().write(std::string(kTypeName) + " '" + node().path() + "': " + field + " '" +
                          tractor->path() + "' has no Tractor_01");
}

bool ChangeofTractor::switching() const {
  return scene().sequences().countOf(*this) > 0;
}

void ChangeofTractor::frameStep() {
  if (!scene().input().getKeyDown(kSwitchKey) || !TR_A || switching()) return;
  if (CH && !TR_A->engineSwitch.startT) {
    scene().sequences().start(*this, SMTractorA());
    switchView(true);
    DopOff();
    CH = false;
  } else if (!CH && TR_A->engineSwitch.startT) {
    scene().sequences().start(*this, SMTractorB());
    switchView(false);
    DopOff();
    CH = true;
  }
}

void ChangeofTractor::switchView(bool toB) {
  if (CamTractor_A) CamTractor_A->setEnabled(!toB);
  if (CamTractor_B) CamTractor_B->setEnabled(toB);
  // Both orbit controllers follow the same input all the time; the incoming one starts afresh.
  Camera* incoming = toB ? CamTractor_B : CamTractor_A;
  if (!incoming) return;
  if (auto* orbit = incoming->node().getComponent<CameraTractor>()) orbit->distance = kViewDistance;
}

void ChangeofTractor::DopOff() {
  const bool p = dopOff_pro;
  switchImplements(true, !p);
  switchImplements(false, p);
  dopOff_pro = !p;
}

void ChangeofTractor::switchImplements(bool tractorA, bool on) {
  switchComponent<LoaderBack>(tractorA ? Loader_Back_Tractor_A : Loader_Back_Tractor_B, on);
  switchComponent<Shovel>(tractorA ? Shovel_For_Tractor_A : Shovel_For_Tractor_B, on);
  switchComponent<Trailer_5>(tractorA ? Trailer_1_Tractor_A : Trailer_1_Tractor_B, on);
  switchComponent<Trailer>(tractorA ? Trailer_2_Tractor_A : Trailer_2_Tractor_B, on);
  switchComponent<Trailer>(tractorA ? Trailer_3_Tractor_A : Trailer_3_Tractor_B, on);
}

Sequence ChangeofTractor::SMTractorA() {
  return handOver(true);
}

Sequence ChangeofTractor::SMTractorB() {
  return handOver(false);
}

// The engine switch is a toggle, so each hand-over only flips an engine that is in the state it
// expects: the outgoing one is stopped if it runs and the incoming one started if it is off.
// An incoming tractor whose engine the player stopped while it was current would otherwise be
// started as the player leaves it and left running with its controller off, its flags the
// wrong way round from then on.
Sequence ChangeofTractor::handOver(bool toB) {
  Node* const& from = toB ? Tractor_A : Tractor_B;
  Node* const& to = toB ? Tractor_B : Tractor_A;
  if (Tractor_01* out = controllerOf(from); out && engineRuns(*out)) out->StartStop_Tractor();
  co_await waitSeconds(kStopWait);
  if (Tractor_01* out = controllerOf(from)) {
    out->engineSwitch.startT = true;
    out->setEnabled(false);
  }
  setActive(Canvas_Tractor_A, !toB);
  setActive(Canvas_Tractor_B, toB);
  co_await waitSeconds(kWakeWait);
  if (Tractor_01* in = controllerOf(to)) in->setEnabled(true);
  co_await waitSeconds(kStartWait);
  if (Tractor_01* in = controllerOf(to)) {
    if (!engineRuns(*in)) in->StartStop_Tractor();
    in->engineSwitch.startT = false;
  }
}

}  // namespace furrow
