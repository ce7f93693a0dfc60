#include "levels/DeliveryZone.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace furrow {

int DeliveryZone::count() const {
  int n = 0;
  for (const std::string& path : inside_) {
    const Node* load = scene().findPath(path);
    if (!load || !load->activeInHierarchy()) continue;
    const RigidBody* body = load->getComponent<RigidBody>();
    if (!body || !body->isKinematic) ++n;
  }
  return n;
}

void DeliveryZone::start() {
  update();
}

// Loads let go inside the zone (tipped out of a trailer) count from the frame they are loose.
void DeliveryZone::frameStep() {
  // A finish shown before the first frame step is a job done on an earlier visit (the job board
  // shows it at its start): the counter says so instead of counting from nothing.
  if (!frameStepped_ && !reached_ && finish && finish->activeInHierarchy())
    reached_ = doneBefore_ = true;
  frameStepped_ = true;
  update();
}

void DeliveryZone::onTriggerEnter(const Contact& contact) {
  Node* load = contact.other;
  if (!load || !load->compareTag(tag)) return;
  // A load with several colliders enters once per collider; the set counts it once.
  if (!inside_.insert(load->path()).second) return;
  if (ses) ses->play();
  update();
}

void DeliveryZone::onTriggerExit(const Contact& contact) {
  if (contact.other && inside_.erase(contact.other->path())) update();
}

void DeliveryZone::update() {
  inside = count();
  if (inside >= target && !reached_) {
    reached_ = true;
    if (finish) finish->setActive(true);
  }
  if (!counter) return;
  // Built in a buffer kept from frame to frame and copied into a text that already holds as
  // much: rewriting the counter every frame allocates nothing once the text has been shown.
  counterText_.assign(label);
  if (doneBefore_) {
    counterText_ += " done";
  } else {
    counterText_ += ' ';
    counterText_ += std::to_string(inside);
    counterText_ += '/';
    counterText_ += std::to_string(target);
  }
  if (counter->text != counterText_) counter->text = counterText_;
}

}  // namespace furrow
