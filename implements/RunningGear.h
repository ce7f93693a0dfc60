#pragma once
// The running gear every towed machine rolls on: the wheels as the physics engine turns them,
// the body's centre of mass and the trailer brake. The plain trailer, the tipping trailer and
// the multi-function implement each own one as a member and list its fields under the names
// their scenes use, through reflectHead() and reflectTail(), at the places of their own field
// lists where those names belong:
//
//   template <class V> void fields(V& v) {
//     gear.reflectHead(v);   // rbT, centerOffMass, wheelTransform, wheelCollider
//     ...                    // the machine's own fields
//     gear.reflectTail(v);   // BraceT, rotationValues
//   }
//
// The field lists need the physics types complete, hence the includes. Nothing here refers to the
// tractor: the brake reads the shared brake key itself, so a trailer brakes whenever its component
// runs and the key is held.

#include <vector>

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Input;
class Node;

struct RunningGear {
  // A grounded trailer wheel always gets this little drive (N·m): enough to keep it from
  // sticking when the tractor pulls off, far too little to push the tractor.
  static constexpr float kRollingTorque = 0.2f;

  RigidBody* rbT = nullptr;                   // the body whose drag the brake sets
  Node* centerOffMass = nullptr;              // centre-of-mass marker, read once at start
  std::vector<Node*> wheelTransform;          // visible wheels, index-matched to the colliders
  std::vector<WheelCollider*> wheelCollider;  // the physics wheels
  float BraceT = 0;                           // the body's linear drag while the brake is held
  std::vector<float> rotationValues;          // degrees of spin per wheel, never wrapped

  template <class V>
  void reflectHead(V& v) {
    v("rbT", rbT);
    v("centerOffMass", centerOffMass);
    v("wheelTransform", wheelTransform);
    v("wheelCollider", wheelCollider);
  }
  template <class V>
  void reflectTail(V& v) {
    v("BraceT", BraceT);
    v("rotationValues", rotationValues, kState);
  }

  // Start step: the owner's body gets the marker's offset as its centre of mass (scaled by the
  // owner node's own scale) and every wheel a spin angle of 0. `owner` is the machine's node.
  void start(Node& owner, const char* typeName);
  // Places and spins the visible wheels for this frame (the machines' WheelTrailer).
  void placeWheels(Node& owner);
  // Physics step: the rolling torque on grounded wheels, and the brake.
  void physicsStep(const Input& input);

  // The body found on the owner's node at start, which gets the centre of mass.
  RigidBody* ownBody = nullptr;
};

}  // namespace furrow
