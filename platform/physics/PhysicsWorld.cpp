/*
 * Runs the physics step and keeps the lists of bodies, colliders, wheels and hitches it works on.
 * Components join and leave through attach() and detach(), which set needsSync when a body or
 * collider changes; the step and the ray cast both call sync() before using the world. fixedStep()
 * carries node poses into Bullet, steps, writes results back and only then delivers contacts, so
 * receivers see the nodes as the step left them. The three hitch lists run in parallel, matched by
 * index.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Hitch.h"
#include "platform/physics/RayQueries.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WorldObjects.h"

namespace furrow {

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(float dt) {
  Impl& w = *impl_;
  FrameProfile* profile = scene_.engine().profile();
  w.profile = profile;
  auto slot = [profile](const char* name) { return profile ? profile->slot(name) : 0; };
  {
    ProfileScope phase(profile, slot("physics: transform sync in"));
    w.sync();
    w.syncHitches();
    w.pushFromNodes();
  }
  {
    // Includes the wheel solve, which runs in Bullet's pre-tick and is also shown on its own.
    ProfileScope phase(profile, slot("physics: world step (with wheel solve)"));
    w.world.stepSimulation(dt, 0);  // exactly one step of dt; the pre-tick runs once
  }
  {
    ProfileScope phase(profile, slot("physics: transform sync out"));
    w.writeToNodes();
    for (RigidBody* b : w.bodies) b->report();
    for (WheelCollider* wheel : w.wheels) wheel->report();
  }
  // The step may have moved bodies, so the next ray cast has to refresh the bounding boxes first.
  w.aabbsStale = true;
  ++steps_;
  ProfileScope phase(profile, slot("physics: contacts"));
  w.events.clear();
  w.contacts.update(w.dispatcher, w.events);
  w.deliver(w.events);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const RaycastFilter& filter) {
  const float len = glm::length(direction);
  // The negated comparisons also refuse NaN, and a zero direction would divide by zero below.
  if (!(maxDistance > 0) || !(len > 0)) return false;
  Impl& w = *impl_;
  // Colliders attached since the last step are placed first, so this ray can already meet them.
  w.sync();
  w.updateAabbsIfStale();
  RaySkip& skip = w.raySkip;  // kept, so a ray cast allocates nothing
  skip.hitTriggers = filter.hitTriggers;
  skip.layerMask = filter.layerMask;
  skip.machine.clear();
  // The group follows joints outward from the body, so ignoring a tractor also ignores a second
  // trailer hitched behind the first.
  if (filter.ignore) hitchGroup(filter.ignore->object_, skip.machine);
  // Dividing by len makes the ray exactly maxDistance long: direction (0, -2, 0) with maxDistance
  // 10 ends 10 m below the origin, and a hit at fraction 0.3 is 3 m away.
  const btVector3 from = toBt(origin), to = toBt(origin + direction / len * maxDistance);
  RayResult r;
  // A miss leaves the caller's hit untouched.
  if (!castRay(w.world, from, to, skip, r)) return false;
  hit.point = toVec(r.point);
  hit.normal = toVec(r.normal);
  hit.distance = r.fraction * maxDistance;
  hit.collider = r.object->colliderAt(r.childIndex);
  hit.body = r.object->owner;
  return true;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // Each pair is stored twice, so the order of the arguments does not matter: layers 0 and 3 set
  // bit 3 in row 0 and bit 0 in row 3. The mask wraps numbers outside 0..31, so 33 means layer 1.
  auto set = [&](int x, int y) {
    uint32_t bit = 1u << (y & 31);
    impl_->layerMatrix[x & 31] =
        collide ? impl_->layerMatrix[x & 31] | bit : impl_->layerMatrix[x & 31] & ~bit;
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return impl_->layerMatrix[a & 31] & (1u << (b & 31));
}

// ---- membership. Joining takes effect at the next step or ray cast; leaving at once, touching
// only Bullet objects (a leaving component's nodes may already be half gone).

void PhysicsWorld::attach(RigidBody& body) {
  if (body.world_) return;
  body.world_ = this;
  impl_->bodies.push_back(&body);
  impl_->needsSync = true;
}

void PhysicsWorld::detach(RigidBody& body, bool) {
  if (body.world_ != this) return;
  if (body.object_) impl_->releaseBody(body);
  std::erase(impl_->bodies, &body);
  body.world_ = nullptr;
  impl_->needsSync = true;
}

void PhysicsWorld::attach(Collider& collider) {
  if (collider.world_) return;
  collider.world_ = this;
  // Every attach gives a new id, so a collider switched off and on again moves to the end of the
  // event order.
  collider.id_ = impl_->nextId++;
  impl_->colliders.push_back(&collider);
  impl_->needsSync = true;
}

void PhysicsWorld::detach(Collider& collider, bool notify) {
  if (collider.world_ != this) return;
  // A list of its own, because a receiver may switch a collider off while deliver() is still going
  // through the step's events.
  std::vector<ContactEvent> events;
  // Done even when nobody is told, so that touching_ keeps no pointer to a collider about to be
  // destroyed.
  impl_->contacts.remove(&collider, events);
  if (notify) impl_->deliver(events);  // before it leaves: receivers may still look at it
  impl_->unplace(collider);
  std::erase(impl_->colliders, &collider);
  collider.world_ = nullptr;
  impl_->needsSync = true;
}

void PhysicsWorld::refresh(Collider& collider) {
  if (collider.world_ != this) return;
  // Only takes the shape out; the sync before the next step or ray cast puts it back with the new
  // settings. The id stays, and the contact tracker is not told.
  impl_->unplace(collider);
  impl_->needsSync = true;
}

void PhysicsWorld::attach(WheelCollider& wheel) {
  auto& list = impl_->wheels;
  if (std::find(list.begin(), list.end(), &wheel) == list.end()) list.push_back(&wheel);
  impl_->needsSync = true;
}

void PhysicsWorld::detach(WheelCollider& wheel) {
  std::erase(impl_->wheels, &wheel);
  wheel.solverState().owner = nullptr;
}

void PhysicsWorld::add(Hitch& hitch) {
  impl_->hitches.push_back(&hitch);
  // Null until a step makes the coupling.
  impl_->hitchJoint.push_back(nullptr);
  impl_->hitchTakesPart.push_back(hitch.isActiveAndEnabled());
}

void PhysicsWorld::setTakingPart(Hitch& hitch, bool takingPart) {
  Impl& w = *impl_;
  for (size_t i = 0; i < w.hitches.size(); ++i)
    if (w.hitches[i] == &hitch) w.hitchTakesPart[i] = takingPart;
}

void PhysicsWorld::remove(Hitch& hitch) {
  Impl& w = *impl_;
  for (size_t i = 0; i < w.hitches.size(); ++i) {
    if (w.hitches[i] != &hitch) continue;
    // The joint goes while its entry can still be found; then all three lists lose the same index,
    // or later hitches would be matched with a neighbour's joint.
    if (w.hitchJoint[i]) w.dropJoint(w.hitchJoint[i]);
    w.hitches.erase(w.hitches.begin() + static_cast<std::ptrdiff_t>(i));
    w.hitchJoint.erase(w.hitchJoint.begin() + static_cast<std::ptrdiff_t>(i));
    w.hitchTakesPart.erase(w.hitchTakesPart.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void PhysicsWorld::forget(RigidBody& body) {
  // connectedBody is a plain pointer and would dangle once the body is gone.
  for (Hitch* h : impl_->hitches)
    if (h->connectedBody == &body) h->connectedBody = nullptr;
}

bool PhysicsWorld::isCoupled(const Hitch& hitch) const {
  return impl_->jointOf(hitch) != nullptr;
}

float PhysicsWorld::pinSeparation(const Hitch& hitch) const {
  const HitchJoint* j = impl_->jointOf(hitch);
  if (!j) return -1;
  // Both pins are stored relative to their body's centre of mass; carried into the world, they
  // coincide when the coupling is perfect.
  btVector3 a = j->tractor->rigid()->getCenterOfMassTransform() * j->pinInTractor;
  btVector3 b = j->trailer->rigid()->getCenterOfMassTransform() * j->pinInTrailer;
  return (a - b).length();
}

// ---- contact delivery

namespace {

// The components a contact of `self` is told to: those on its node and on its body's node.
void receiversOf(const Collider& self, std::vector<Component*>& out) {
  out.clear();
  auto take = [&](const Node& n) {
    for (const auto& c : n.components())
      if ((c->stepMask() & kStepContacts) && c->isActiveAndEnabled()) out.push_back(c.get());
  };
  take(self.node());
  RigidBody* body = self.attachedRigidBody();
  // A collider on the body's own node is taken once, or its components would be told twice.
  if (body && &body->node() != &self.node()) take(body->node());
}

void tell(Collider& self, Collider& other, const ContactEvent& e,
          std::vector<Component*>& scratch) {
  // Gathered before the first call, so a component that a receiver adds is not told of this event.
  receiversOf(self, scratch);
  const Contact contact{&other.node(), &other};
  for (Component* c : scratch) {
    if (!c->isActiveAndEnabled()) continue;  // an earlier receiver switched it off
    if (e.trigger)
      e.begin ? c->onTriggerEnter(contact) : c->onTriggerExit(contact);
    else
      e.begin ? c->onCollisionEnter(contact) : c->onCollisionExit(contact);
  }
}

}  // namespace

void PhysicsWorld::Impl::deliver(const std::vector<ContactEvent>& found) {
  if (found.empty()) return;
  std::vector<Component*> deeper;  // past the kept depths, which no scene reaches
  // Deliveries nest: a receiver that switches off a collider runs detach(), which delivers the
  // ends before it returns. Each depth needs its own list, since the outer tell() is still walking
  // through its receivers.
  std::vector<Component*>& scratch =
      deliveryDepth < receiverLists.size() ? receiverLists[deliveryDepth] : deeper;
  ++deliveryDepth;
  for (const ContactEvent& e : found) {
    // A receiver may have switched a later event's collider off: its end is already told.
    if (e.begin && (!e.a->inWorld() || !e.b->inWorld())) continue;
    tell(*e.a, *e.b, e, scratch);
    tell(*e.b, *e.a, e, scratch);
  }
  --deliveryDepth;
}

}  // namespace furrow
