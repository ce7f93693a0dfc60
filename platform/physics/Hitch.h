#pragma once
// Hitch: couples a towed machine's drawbar (the body this component belongs to: the nearest
// RigidBody on its node or above) to the towing body at a pin. The pin may turn within the
// angle limits, measured from both bodies facing the same way; it never separates. Connect and
// disconnect at run time with connect() / disconnect(); the pin is taken where `anchor` is at
// the moment the coupling is made.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class PhysicsWorld;
class RigidBody;

class Hitch : public Component {
 public:
  static constexpr const char* kTypeName = "Hitch";

  RigidBody* connectedBody = nullptr;  // the towing body (a tractor)
  Vec3 anchor{0, 0, 0};                // m, the pin point in this node's local coordinates
  float yawLimit = 80.0f;              // degrees either way about the towing body's up
  float pitchLimit = 25.0f;            // degrees either way about its right
  float rollLimit = 12.0f;             // degrees either way about its forward
  bool connected = true;               // coupled whenever both bodies take part

  template <class V>
  void fields(V& v) {
    v("connectedBody", connectedBody, kOptional);
    v("anchor", anchor);
    v("yawLimit", yawLimit);
    v("pitchLimit", pitchLimit);
    v("rollLimit", rollLimit);
    v("connected", connected);
    v.op("Connect", &Hitch::connect);
    v.op("Disconnect", &Hitch::disconnect);
  }

  ~Hitch() override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void connect() { connected = true; }
  void disconnect() { connected = false; }
  void connectTo(RigidBody& body) {
    connectedBody = &body;
    connected = true;
  }
  // True while the coupling holds in the world (it is made at the next physics step).
  bool isCoupled() const;
  // m between the pin as carried by each body; 0 for a perfect coupling, -1 when not coupled.
  float pinSeparation() const;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace furrow
