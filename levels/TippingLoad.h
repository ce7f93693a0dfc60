#pragma once
// TippingLoad: a load carried in a tipping trailer's body (bales, crates). While the body is
// down the loads ride along, held in place on it as kinematic bodies; once the body is tipped
// past `releaseAngle` they become loose dynamic bodies that slide off the back, where a
// delivery zone can count them. Loose loads stay loose.

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;

class TippingLoad : public Component {
 public:
  static constexpr const char* kTypeName = "TippingLoad";

  Node* bed = nullptr;         // the trailer's tipping body
  std::vector<Node*> loads;    // the loads, each with a RigidBody, placed on the bed
  float releaseAngle = 20;     // degrees the bed must be tipped to let the loads go
  float slideSpeed = 1.5f;     // m/s backward given to each load as it goes
  AudioSource* ses = nullptr;  // played as the load slides out

  bool released() const { return loose; }

  template <class V>
  void fields(V& v) {
    v("bed", bed);
    v("loads", loads);
    v("releaseAngle", releaseAngle);
    v("slideSpeed", slideSpeed);
    v("ses", ses, kOptional);
    v("loose", loose, kState);
    v("tipped", tipped, kState);
  }

  void start() override;
  void physicsStep() override;

 private:
  void carry();
  void release();
  void push();

  std::vector<Vec3> offsets;  // each load's position in the bed's frame
  std::vector<Quat> turns;    // each load's rotation relative to the bed
  bool loose = false;         // the loads were let go
  float tipped = 0;           // degrees the bed is tipped now
  int pushSteps = 0;          // physics steps left that shove the loads backward
};

}  // namespace furrow
