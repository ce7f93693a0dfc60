#include "levels/TippingLoad.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace furrow {

void TippingLoad::start() {
  offsets.clear();
  turns.clear();
  for (Node* load : loads) {
    offsets.push_back(bed && load ? bed->inverseTransformPoint(load->position()) : Vec3(0));
    turns.push_back(bed && load ? glm::inverse(bed->rotation()) * load->rotation()
                                : Quat(1, 0, 0, 0));
    if (RigidBody* body = load ? load->getComponent<RigidBody>() : nullptr)
      body->isKinematic = true;
  }
}

void TippingLoad::physicsStep() {
  if (pushSteps > 0) {
    push();
    --pushSteps;
  }
  if (loose || !bed) return;
  // The bed tips about its x axis; read how far its up leans from the trailer's.
  const Node* trailer = bed->parent();
  const Vec3 up = bed->up(), base = trailer ? trailer->up() : Vec3(0, 1, 0);
  tipped = std::acos(std::fmin(1.0f, glm::dot(up, base))) * 180.0f / 3.14159265f;
  if (tipped >= releaseAngle)
    release();
  else
    carry();
}

void TippingLoad::carry() {
  for (size_t i = 0; i < loads.size(); ++i) {
    if (!loads[i]) continue;
    loads[i]->setPosition(bed->transformPoint(offsets[i]));
    loads[i]->setRotation(bed->rotation() * turns[i]);
  }
}

void TippingLoad::release() {
  loose = true;
  if (ses) ses->play();
  for (Node* load : loads)
    if (RigidBody* body = load ? load->getComponent<RigidBody>() : nullptr)
      body->isKinematic = false;
  // A body turned dynamic takes a velocity only once the switch has reached the physics world:
  // the shove comes in the next steps.
  pushSteps = 2;
}

void TippingLoad::push() {
  const Node* trailer = bed ? bed->parent() : nullptr;
  const Vec3 back = -(trailer ? trailer->forward() : Vec3(0, 0, 1));
  for (Node* load : loads)
    if (RigidBody* body = load ? load->getComponent<RigidBody>() : nullptr)
      body->setVelocity(back * slideSpeed);
}

}  // namespace furrow
