#pragma once
// Scenes built in code for the physics tests and benchmarks: flat or sloped ground, boxes, and
// the tuned tractor (about 3 t, four wheels) and two-wheeled trailer (about 1.5 t).

#include <cmath>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Hitch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace furrow::rigs {

struct Rig {
  Node* root = nullptr;
  RigidBody* body = nullptr;
  std::vector<WheelCollider*> front, rear;  // a trailer has only rear wheels
  Hitch* hitch = nullptr;                   // trailers only

  void drive(float motor, float brake, float steer) {
    for (WheelCollider* w : front) w->steerAngle = steer;
    for (WheelCollider* w : rear) {
      w->motorTorque = motor;
      w->brakeTorque = brake;
    }
  }
  bool allGrounded() const {
    for (auto* list : {&front, &rear})
      for (WheelCollider* w : *list)
        if (!w->isGrounded()) return false;
    return true;
  }
};

// Ground through the origin, tilted so that +z runs downhill at `slopePercent`.
inline Node& makeGround(Scene& scene, float slopePercent = 0) {
  Node& n = scene.createNode("Ground");
  n.setLocalEulerAngles(Vec3(std::atan(slopePercent / 100) * kRadToDeg, 0, 0));
  n.addComponent<PlaneCollider>();
  return n;
}

inline Node& makeBox(Scene& scene, const char* name, Vec3 position, Vec3 size, float mass) {
  Node& n = scene.createNode(name);
  n.setLocalPosition(position);
  n.addComponent<BoxCollider>().size = size;
  if (mass > 0) n.addComponent<RigidBody>().mass = mass;
  return n;
}

inline WheelCollider& addWheel(Node& body, const char* name, Vec3 at, float radius) {
  Node& n = body.scene().createNode(name, &body);
  n.setLocalPosition(at);
  auto& w = n.addComponent<WheelCollider>();
  w.radius = radius;
  return w;
}

// The tractor: origin 0.77 m above the ground at rest, big rear wheels, small front wheels.
// `pose` places it (its rotation also tilts it onto a slope).
inline Rig makeTractor(Scene& scene, Vec3 position, Quat rotation = identityQuat()) {
  Rig r;
  r.root = &scene.createNode("Tractor");
  r.root->setLocalPosition(position);
  r.root->setLocalRotation(rotation);
  Node& hull = scene.createNode("Hull", r.root);
  hull.setLocalPosition(Vec3(0, 0.6f, 0));
  hull.addComponent<BoxCollider>().size = Vec3(1.6f, 1.0f, 3.4f);
  r.body = &r.root->addComponent<RigidBody>();
  r.body->mass = 3000;
  r.body->centerOfMass = Vec3(0, 0.3f, -0.1f);
  r.body->angularDrag = 0.05f;
  r.body->neverSleep = true;
  r.front = {&addWheel(*r.root, "Wheel FL", Vec3(-0.8f, -0.25f, 1.3f), 0.45f),
             &addWheel(*r.root, "Wheel FR", Vec3(0.8f, -0.25f, 1.3f), 0.45f)};
  r.rear = {&addWheel(*r.root, "Wheel RL", Vec3(-0.85f, 0, -1.1f), 0.7f),
            &addWheel(*r.root, "Wheel RR", Vec3(0.85f, 0, -1.1f), 0.7f)};
  return r;
}

// The trailer, placed behind `tractor` and hitched to it at 2.0 m behind the tractor's origin.
inline Rig makeTrailer(Scene& scene, Rig& tractor) {
  Rig r;
  r.root = &scene.createNode("Trailer");
  const Node& t = *tractor.root;
  r.root->setLocalRotation(t.rotation());
  r.root->setLocalPosition(t.transformPoint(Vec3(0, -0.245f, -4.2f)));
  Node& bed = scene.createNode("Bed", r.root);
  bed.setLocalPosition(Vec3(0, 0.7f, 0));
  bed.addComponent<BoxCollider>().size = Vec3(1.8f, 0.8f, 3.0f);
  r.body = &r.root->addComponent<RigidBody>();
  r.body->mass = 1500;
  r.body->centerOfMass = Vec3(0, 0.5f, 0);
  r.rear = {&addWheel(*r.root, "Wheel L", Vec3(-0.95f, 0, -0.2f), 0.45f),
            &addWheel(*r.root, "Wheel R", Vec3(0.95f, 0, -0.2f), 0.45f)};
  r.hitch = &r.root->addComponent<Hitch>();
  r.hitch->connectedBody = tractor.body;
  r.hitch->anchor = Vec3(0, 0.045f, 2.2f);
  return r;
}

}  // namespace furrow::rigs
