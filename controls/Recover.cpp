#include "controls/Recover.h"

#include <cmath>

#include "levels/CountDown.h"
#include "platform/input/Input.h"
#include "platform/physics/Hitch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/Tractor_01.h"

namespace furrow {

void Recover::start() {
  std::vector<Node*> nodes;
  scene().allNodes(nodes);
  for (Node* n : nodes)
    if (auto* t = n->getComponent<Tractor_01>()) tractors_.push_back(t);
  // The height it stands at as the scene places it, on its wheels.
  for (Tractor_01* t : tractors_)
    if (t->rg) {
      const Vec3 at = t->rg->node().position();
      rideHeight_ = std::clamp(at.y - groundBelow(at, t->rg), 0.0f, 3.0f);
      break;
    }
}

void Recover::frameStep() {
  if (scene().input().getKeyDown(recoverKey)) Do();
}

namespace {

// Moves `body` with the tractor: the same turn about the tractor's old place, then the lift.
void carry(RigidBody& body, Vec3 from, Vec3 to, Quat turn) {
  Node& n = body.node();
  n.setPosition(to + turn * (n.position() - from));
  n.setRotation(turn * n.rotation());
  body.setVelocity(Vec3(0));
  body.setAngularVelocity(Vec3(0));
}

}  // namespace

float Recover::groundBelow(Vec3 point, const RigidBody* ignore) const {
  RaycastFilter filter;
  filter.ignore = ignore;
  RaycastHit hit;
  if (scene().system<PhysicsWorld>().raycast(point + Vec3(0, 30, 0), Vec3(0, -1, 0), 100, hit,
                                             filter))
    return hit.point.y;
  return point.y;
}

void Recover::Do() {
  Tractor_01* driven = nullptr;
  for (Tractor_01* t : tractors_)
    if (t->isActiveAndEnabled()) driven = t;
  if (!driven || !driven->rg) return;
  Node& body = driven->rg->node();
  Vec3 heading = body.forward();
  heading.y = 0;
  const float yaw =
      glm::length(heading) > 1e-3f ? glm::degrees(std::atan2(heading.x, heading.z)) : 0.0f;
  // Set down at its ride height over the ground where it lies, and a little above.
  const Vec3 from = body.position();
  const Vec3 to(from.x, std::max(groundBelow(from, driven->rg) + rideHeight_, from.y) + lift,
                from.z);
  const Quat turn = fromEuler(0, yaw, 0) * glm::inverse(body.rotation());
  std::vector<Node*> nodes;
  scene().allNodes(nodes);
  // What is hitched to the tractor, and what it carries, comes along, so no hitch is torn.
  for (Node* n : nodes) {
    const Hitch* hitch = n->getComponent<Hitch>();
    if (!hitch || hitch->connectedBody != driven->rg || !hitch->isActiveAndEnabled()) continue;
    RigidBody* towed = n->getComponentInParent<RigidBody>();
    if (towed && towed != driven->rg) carry(*towed, from, to, turn);
  }
  if (driven->Lable) carry(*driven->Lable, from, to, turn);
  carry(*driven->rg, from, to, turn);
  ++recoveries_;
  for (Node* n : nodes)
    if (auto* clock = n->getComponent<CountDown>(); clock && clock->isActiveAndEnabled())
      clock->timeLeft = std::max(clock->timeLeft - penalty, 0.0f);
}

}  // namespace furrow
