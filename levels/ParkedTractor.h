#pragma once
// ParkedTractor: the handbrake of a tractor waiting for its driver. While the tractor's
// controller is switched off (the other tractor is being driven), its body is held still as a
// kinematic body; the frame its controller comes on (the hand-over), the body is free again.
// Without it a parked tractor, whose controller runs no wheel steps, settles and rolls over.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class RigidBody;
class Tractor_01;

class ParkedTractor : public Component {
 public:
  static constexpr const char* kTypeName = "ParkedTractor";

  Tractor_01* tractor = nullptr;  // the parked tractor's controller
  RigidBody* body = nullptr;      // its body

  template <class V>
  void fields(V& v) {
    v("tractor", tractor);
    v("body", body);
  }

  void start() override { hold(); }
  void physicsStep() override { hold(); }

 private:
  void hold();
};

}  // namespace furrow
