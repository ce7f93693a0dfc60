// The Bullet side of the physics world: making, placing and removing the objects behind bodies
// and colliders, hitch joints, and moving objects between Bullet and the scene nodes.
#include "platform/physics/WorldObjects.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Hitch.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Node.h"

namespace furrow {

namespace {

constexpr float kContactFriction = 0.6f;  // hulls and boxes on the ground (not tyres)

void preTick(btDynamicsWorld* world, btScalar dt) {
  auto* impl = static_cast<PhysicsWorld::Impl*>(world->getWorldUserInfo());
  impl->vehicles.preTick(*impl, dt);
}

bool inWorld(const PhysObject& o) {
  return o.object && o.object->getBroadphaseHandle() != nullptr;
}

btTransform nodePose(const Node& n) {
  return toBt(n.position(), n.rotation());
}

// A kinematic body rides on its carrier as part of it: letting the two touch would have the
// machine push itself (a box resting on a parked tractor's hull rolled the tractor over).
bool ridesOn(const PhysObject& o, const PhysObject* other) {
  return o.body && o.kind == PhysObject::Kinematic && o.carrier == other;
}

}  // namespace

Collider* PhysObject::colliderAt(int index) const {
  if (colliders.size() == 1) return colliders[0];
  if (index >= 0 && static_cast<size_t>(index) < colliders.size()) return colliders[index];
  return nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const PhysObject* a = physObjectOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const PhysObject* b = physObjectOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (!a || !b) return false;
  if (a->ownerObject && a->ownerObject == b->ownerObject) return false;  // parts of one machine
  if (!(layerMatrix[a->layer & 31] & (1u << (b->layer & 31)))) return false;
  if (ridesOn(*a, b) || ridesOn(*b, a)) return false;
  if (a->kind == PhysObject::Dynamic || b->kind == PhysObject::Dynamic) return true;
  return (a->trigger || b->trigger) &&
         (a->kind != PhysObject::Static || b->kind != PhysObject::Static);
}

btDefaultCollisionConstructionInfo collisionPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;  // 64 towing rigs use under 256
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(owner) {
  std::fill(std::begin(layerMatrix), std::end(layerMatrix), ~0u);
  filter.layerMatrix = layerMatrix;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Gravity and damping are the game's, applied in the pre-tick (VehicleSolver).
  world.setGravity(btVector3(0, 0, 0));
  world.setInternalTickCallback(preTick, this, true);
}

PhysicsWorld::Impl::~Impl() {
  while (!joints.empty()) dropJoint(joints.back().get());
  for (auto& o : objects) removeFromWorld(*o);
  objects.clear();
}

PhysObject& PhysicsWorld::Impl::newObject(PhysObject::Kind kind) {
  objects.push_back(std::make_unique<PhysObject>());
  PhysObject& o = *objects.back();
  o.id = nextId++;
  o.kind = kind;
  return o;
}

void PhysicsWorld::Impl::destroyObject(PhysObject* o) {
  if (!o) return;
  removeFromWorld(*o);
  std::erase_if(objects, [o](const std::unique_ptr<PhysObject>& p) { return p.get() == o; });
}

void PhysicsWorld::Impl::addToWorld(PhysObject& o) {
  if (inWorld(o)) return;
  if (btRigidBody* b = o.rigid())
    world.addRigidBody(b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  else
    world.addCollisionObject(o.object.get(), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Impl::removeFromWorld(PhysObject& o) {
  if (!inWorld(o)) return;
  if (btRigidBody* b = o.rigid())
    world.removeRigidBody(b);
  else
    world.removeCollisionObject(o.object.get());
}

// ---- bodies

void PhysicsWorld::Impl::createBody(RigidBody& rb) {
  PhysObject& o = newObject(rb.isKinematic ? PhysObject::Kinematic : PhysObject::Dynamic);
  o.body = o.owner = &rb;
  o.ownerObject = &o;
  o.node = &rb.node();
  o.shape = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass, nullptr, o.shape.get(),
                                                btVector3(1, 1, 1));
  info.m_friction = kContactFriction;
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&o);
  body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(btVector3(0, 0, 0));
  o.object = std::move(body);
  rb.object_ = &o;
  o.appliedCom = rb.centerOfMass;
  updateMass(o);
  placeBodyFromNode(o);
  o.carrier = carrierOf(o);
  addToWorld(o);
}

void PhysicsWorld::Impl::rebuildBodyShape(PhysObject& o) {
  const bool was = inWorld(o);
  removeFromWorld(o);
  auto compound = std::make_unique<btCompoundShape>();
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  const Node& bn = *o.node;
  const Quat toBody = glm::inverse(bn.rotation());
  std::erase(o.colliders, nullptr);
  for (Collider* c : o.colliders) {
    const Node& cn = c->node();
    auto part = buildConvexShape(*c, cn.lossyScale());
    Vec3 pos = toBody * (cn.transformPoint(c->center) - bn.position()) - o.appliedCom;
    compound->addChildShape(toBt(pos, toBody * cn.rotation()), part.get());
    parts.push_back(std::move(part));
  }
  o.rigid()->setCollisionShape(compound.get());
  o.shape = std::move(compound);
  o.parts = std::move(parts);
  updateMass(o);
  if (was) addToWorld(o);
}

void PhysicsWorld::Impl::updateMass(PhysObject& o) {
  RigidBody& rb = *o.body;
  btRigidBody* b = o.rigid();
  const bool kinematic = rb.isKinematic;
  const bool modeChanged = kinematic != o.appliedKinematic && inWorld(o);
  if (modeChanged) removeFromWorld(o);  // the pair filter sees the new kind only on re-entry
  o.kind = kinematic ? PhysObject::Kinematic : PhysObject::Dynamic;
  int flags = b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  b->setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  const float m = kinematic ? 0.0f : std::max(1e-3f, rb.mass);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (static_cast<btCompoundShape*>(o.shape.get())->getNumChildShapes() > 0)
      o.shape->calculateLocalInertia(m, inertia);
    else
      inertia = btVector3(1, 1, 1) * (m / 6);  // a 1 m cube
  }
  b->setMassProps(m, inertia);
  b->updateInertiaTensor();
  o.appliedAngularFactor = Vec3(!rb.freezeRotationX, !rb.freezeRotationY, !rb.freezeRotationZ);
  b->setAngularFactor(toBt(o.appliedAngularFactor));
  if (kinematic || rb.neverSleep)
    b->forceActivationState(DISABLE_DEACTIVATION);
  else if (b->getActivationState() == DISABLE_DEACTIVATION)
    b->forceActivationState(ACTIVE_TAG);
  b->activate(true);
  o.appliedMass = rb.mass;
  o.appliedKinematic = kinematic;
  if (!modeChanged) return;
  // Bullet derives a kinematic body's velocity from its last pose: start counting from here.
  // A body handed back to physics never keeps that derived velocity, but moves on with its
  // carrier.
  if (kinematic)
    b->setInterpolationWorldTransform(b->getWorldTransform());
  else
    startWithCarrier(o);
  o.carrier = carrierOf(o);
  addToWorld(o);
}

void PhysicsWorld::Impl::applyBodySettings(PhysObject& o) {
  RigidBody& rb = *o.body;
  if (rb.centerOfMass != o.appliedCom) {
    // The node stays where it is; the body's origin (its centre of mass) moves under it.
    o.appliedCom = rb.centerOfMass;
    rebuildBodyShape(o);
    btVector3 v = o.rigid()->getLinearVelocity(), w = o.rigid()->getAngularVelocity();
    placeBodyFromNode(o);
    o.rigid()->setLinearVelocity(v);
    o.rigid()->setAngularVelocity(w);
  }
  Vec3 factor(!rb.freezeRotationX, !rb.freezeRotationY, !rb.freezeRotationZ);
  if (rb.mass != o.appliedMass || rb.isKinematic != o.appliedKinematic ||
      factor != o.appliedAngularFactor)
    updateMass(o);
}

void PhysicsWorld::Impl::placeBodyFromNode(PhysObject& o) {
  const Node& n = *o.node;
  const Quat q = n.rotation();
  const btTransform pose = toBt(n.position() + q * o.appliedCom, q);
  o.rigid()->setCenterOfMassTransform(pose);
  // A teleport, not a motion: a kinematic body would otherwise get (pose - last pose) / dt as
  // its velocity, a made-up speed of its position over one step when it was just created.
  o.rigid()->setInterpolationWorldTransform(pose);
  o.rigid()->activate();
  o.nodeVersion = n.transformVersion();
  if (inWorld(o)) world.updateSingleAabb(o.object.get());
}

void PhysicsWorld::Impl::pushKinematic(PhysObject& o) {
  const Node& n = *o.node;
  const uint64_t version = n.transformVersion();
  if (version == o.nodeVersion) return;
  // Only the current pose: Bullet derives the kinematic velocity from the last one.
  const Quat q = n.rotation();
  o.rigid()->setWorldTransform(toBt(n.position() + q * o.appliedCom, q));
  o.nodeVersion = version;
}

void PhysicsWorld::Impl::releaseBody(RigidBody& rb) {
  PhysObject* o = rb.object_;
  // Out of the world it stands still; joining again it moves on with its carrier.
  rb.pendingVelocity_ = rb.pendingAngular_ = Vec3(0);
  rb.velocityGiven_ = false;
  dropJointsOf(o);
  for (Collider* c : o->colliders)
    if (c) c->placedIn_ = nullptr;
  for (auto& other : objects)
    if (other->ownerObject == o && other.get() != o)
      other->owner = nullptr, other->ownerObject = nullptr;
  for (WheelCollider* w : wheels)
    if (w->solverState().owner == o) w->solverState().owner = nullptr;
  for (auto& other : objects)
    if (other->carrier == o) other->carrier = nullptr;
  destroyObject(o);
  rb.object_ = nullptr;
  rb.report();
  needsSync = true;
}

PhysObject* PhysicsWorld::Impl::carrierOf(const PhysObject& o) const {
  const Node* above = o.node ? o.node->parent() : nullptr;
  RigidBody* rb = above ? nearestBody(*above) : nullptr;
  return rb ? rb->object_ : nullptr;
}

void PhysicsWorld::Impl::refreshCarriers() {
  for (auto& o : objects) {
    if (!o->body) continue;
    PhysObject* carrier = carrierOf(*o);
    if (carrier == o->carrier) continue;
    o->carrier = carrier;
    if (o->kind == PhysObject::Kinematic && inWorld(*o)) {
      removeFromWorld(*o);  // the pair filter sees the new carrier only on re-entry
      addToWorld(*o);
    }
  }
}

// The velocity a body gets when physics takes it over: that of the body towing it (through a
// hitch) or carrying it (above its node) at its centre of mass; at rest when there is neither.
void PhysicsWorld::Impl::startWithCarrier(PhysObject& o) {
  const PhysObject* carrier = o.carrier;
  for (Hitch* h : hitches) {
    RigidBody* tower = h->connectedBody;
    if (h->connected && h->isActiveAndEnabled() && tower && tower->object_ &&
        tower->object_ != &o && nearestBody(h->node()) == o.body) {
      carrier = tower->object_;
      break;
    }
  }
  btRigidBody& b = *o.rigid();
  btVector3 v(0, 0, 0), w(0, 0, 0);
  if (carrier) {
    const btRigidBody& c = *carrier->rigid();
    w = c.getAngularVelocity();
    v = c.getLinearVelocity() + w.cross(b.getCenterOfMassPosition() - c.getCenterOfMassPosition());
  }
  b.setLinearVelocity(v);
  b.setAngularVelocity(w);
}

// ---- colliders

RigidBody* PhysicsWorld::Impl::nearestBody(const Node& start) const {
  for (const Node* n = &start; n; n = n->parent())
    for (const auto& comp : n->components())
      if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->world_ == &self) return rb;
  return nullptr;
}

RigidBody* PhysicsWorld::Impl::ownerOf(const Collider& c) const {
  return c.isGround() ? nullptr : nearestBody(c.node());
}

void PhysicsWorld::Impl::placeColliders() {
  std::vector<std::pair<PhysObject*, std::vector<Collider*>>> compounds;
  for (auto& o : objects)
    if (o->body) compounds.push_back({o.get(), {}});
  for (Collider* c : colliders) {
    RigidBody* owner = ownerOf(*c);
    if (c->isTrigger || !owner) {
      if (c->placedIn_ && c->placedIn_->body) c->placedIn_ = nullptr;  // leaves that compound
      if (!c->placedIn_)
        placeSingle(*c, owner);
      else if (c->placedIn_->owner != owner)
        unplace(*c), placeSingle(*c, owner);
      continue;
    }
    if (c->placedIn_ && !c->placedIn_->body) unplace(*c);
    c->placedIn_ = owner->object_;
    for (auto& [o, list] : compounds)
      if (o == owner->object_) list.push_back(c);
  }
  for (auto& [o, list] : compounds)
    if (o->colliders != list) {
      o->colliders = list;
      rebuildBodyShape(*o);
    }
}

void PhysicsWorld::Impl::unplace(Collider& c) {
  PhysObject* o = c.placedIn_;
  c.placedIn_ = nullptr;
  if (!o) return;
  if (o->body) {
    // Keep child indices valid until the shape is rebuilt.
    std::replace(o->colliders.begin(), o->colliders.end(), &c, static_cast<Collider*>(nullptr));
    return;
  }
  destroyObject(o);
}

void PhysicsWorld::Impl::placeSingle(Collider& c, RigidBody* owner) {
  auto shapeOf = [&](PhysObject& o, std::string& error) -> std::unique_ptr<btCollisionShape> {
    const Vec3 scale = c.node().lossyScale();
    if (c.isGround()) return buildGroundShape(c, scale, o.heights, o.shapeOffset, error);
    o.shapeOffset = btTransform(btQuaternion::getIdentity(), toBt(c.center * scale));
    return buildConvexShape(c, scale);
  };
  PhysObject& o = newObject(owner ? PhysObject::Kinematic : PhysObject::Static);
  std::string error;
  o.shape = shapeOf(o, error);
  if (!o.shape) {
    self.scene().log().write(c.node().path() + ": " + error);
    destroyObject(&o);
    return;
  }
  o.trigger = c.isTrigger;
  o.layer = c.layer;
  o.owner = owner;
  o.ownerObject = owner ? owner->object_ : nullptr;
  o.node = &c.node();
  o.colliders = {&c};
  o.object = std::make_unique<btCollisionObject>();
  o.object->setCollisionShape(o.shape.get());
  o.object->setUserPointer(&o);
  o.object->setFriction(kContactFriction);
  int flags = o.kind == PhysObject::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (o.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.object->setCollisionFlags(flags);
  if (o.kind == PhysObject::Kinematic || o.trigger)
    o.object->forceActivationState(DISABLE_DEACTIVATION);
  placeSingleFromNode(o);
  addToWorld(o);
  c.placedIn_ = &o;
}

void PhysicsWorld::Impl::placeSingleFromNode(PhysObject& o) {
  btTransform t = nodePose(*o.node) * o.shapeOffset;
  o.object->setWorldTransform(t);
  o.object->setInterpolationWorldTransform(t);
  o.nodeVersion = o.node->transformVersion();
  if (inWorld(o)) world.updateSingleAabb(o.object.get());
}

// ---- wheels and hitches

void PhysicsWorld::Impl::refreshWheelOwners() {
  for (WheelCollider* w : wheels) {
    RigidBody* rb = nearestBody(w->node());
    w->solverState().owner = rb ? rb->object_ : nullptr;
    // Our impulses do not wake a sleeping Bullet body: bodies on wheels never sleep.
    if (rb && rb->object_) rb->object_->rigid()->forceActivationState(DISABLE_DEACTIVATION);
  }
}

void PhysicsWorld::Impl::syncHitches() {
  // The body a hitch belongs to changes only when a node changes parent (a change of the
  // scene's hierarchy) or a body joins or leaves (which rebuilds placement): until then a
  // coupling's trailer is still it, and the search up the hitch's nodes and their components
  // (cold cache lines) is skipped.
  const uint64_t changes = self.scene().hierarchyChanges();
  const bool bodiesHold = changes == hitchBodiesHierarchy && syncs == hitchBodiesSyncs;
  hitchBodiesHierarchy = changes;
  hitchBodiesSyncs = syncs;
  for (size_t i = 0; i < hitches.size(); ++i) {
    // The hitches of machines not shown (most of a tractor's): nothing to find or drop, and
    // their components are not read (a cold cache line each).
    if (!hitchJoint[i] && !hitchTakesPart[i]) continue;
    Hitch* h = hitches[i];
    if (!hitchJoint[i] && !(h->connected && h->isActiveAndEnabled())) continue;
    PhysObject* trailer = nullptr;
    if (bodiesHold && hitchJoint[i]) {
      trailer = hitchJoint[i]->trailer;
    } else {
      RigidBody* own = nearestBody(h->node());
      trailer = own ? own->object_ : nullptr;
    }
    PhysObject* tractor = h->connectedBody ? h->connectedBody->object_ : nullptr;
    bool want = h->isActiveAndEnabled() && h->connected && trailer && tractor && trailer != tractor;
    HitchJoint* j = hitchJoint[i];
    if (j && (!want || j->trailer != trailer || j->tractor != tractor)) {
      dropJoint(j);
      j = nullptr;
    }
    if (want && !j) createJoint(*h, *trailer, *tractor);
  }
}

void PhysicsWorld::Impl::createJoint(Hitch& h, PhysObject& trailer, PhysObject& tractor) {
  auto j = std::make_unique<HitchJoint>();
  j->hitch = &h;
  j->tractor = &tractor;
  j->trailer = &trailer;
  btRigidBody& a = *tractor.rigid();
  btRigidBody& b = *trailer.rigid();
  const btVector3 pin = toBt(h.node().transformPoint(h.anchor));
  j->pinInTractor = a.getCenterOfMassTransform().inverse() * pin;
  j->pinInTrailer = b.getCenterOfMassTransform().inverse() * pin;
  // Angles are measured between the two bodies' own axes: zero when both face the same way.
  btTransform fa(btQuaternion::getIdentity(), j->pinInTractor);
  btTransform fb(btQuaternion::getIdentity(), j->pinInTrailer);
  j->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, fa, fb, RO_XZY);
  btGeneric6DofSpring2Constraint& c = *j->constraint;
  // The pin itself is solved once, in the wheel loop with the tyres (VehicleSolver); Bullet keeps
  // only the angle limits, so the linear axes are free here (lower above upper).
  c.setLinearLowerLimit(btVector3(1, 1, 1));
  c.setLinearUpperLimit(btVector3(-1, -1, -1));
  const btVector3 limits = toBt(Vec3(h.pitchLimit, h.yawLimit, h.rollLimit) * kDegToRad);
  c.setAngularLowerLimit(-limits);
  c.setAngularUpperLimit(limits);
  for (int axis = 3; axis < 6; ++axis) c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
  for (int axis = 0; axis < 3; ++axis) {
    j->angleLow[axis] = c.getRotationalLimitMotor(axis)->m_loLimit;
    j->angleHigh[axis] = c.getRotationalLimitMotor(axis)->m_hiLimit;
  }
  world.addConstraint(&c, true);  // the coupled bodies do not collide with each other
  a.forceActivationState(DISABLE_DEACTIVATION);
  b.forceActivationState(DISABLE_DEACTIVATION);
  tractor.hitchJoints.push_back(j.get());
  trailer.hitchJoints.push_back(j.get());
  for (size_t i = 0; i < hitches.size(); ++i)
    if (hitches[i] == &h) hitchJoint[i] = j.get();
  joints.push_back(std::move(j));
}

void PhysicsWorld::Impl::dropJoint(HitchJoint* joint) {
  world.removeConstraint(joint->constraint.get());
  std::erase(joint->tractor->hitchJoints, joint);
  std::erase(joint->trailer->hitchJoints, joint);
  std::replace(hitchJoint.begin(), hitchJoint.end(), joint, static_cast<HitchJoint*>(nullptr));
  std::erase_if(joints, [joint](const std::unique_ptr<HitchJoint>& p) { return p.get() == joint; });
}

void PhysicsWorld::Impl::dropJointsOf(const PhysObject* o) {
  while (!o->hitchJoints.empty()) dropJoint(o->hitchJoints.back());
}

const HitchJoint* PhysicsWorld::Impl::jointOf(const Hitch& h) const {
  for (size_t i = 0; i < hitches.size(); ++i)
    if (hitches[i] == &h) return hitchJoint[i];
  return nullptr;
}

// ---- steps

void PhysicsWorld::Impl::sync() {
  if (!needsSync) return;
  needsSync = false;
  ++syncs;
  std::vector<RigidBody*> joined;
  for (RigidBody* rb : bodies)
    if (!rb->object_) createBody(*rb), joined.push_back(rb);
  placeColliders();
  refreshCarriers();
  for (RigidBody* rb : joined) {
    btRigidBody& b = *rb->object_->rigid();
    if (rb->velocityGiven_) {
      b.setLinearVelocity(toBt(rb->pendingVelocity_));
      b.setAngularVelocity(toBt(rb->pendingAngular_));
    } else {
      startWithCarrier(*rb->object_);
    }
    rb->velocityGiven_ = false;
  }
  refreshWheelOwners();
}

void PhysicsWorld::Impl::pushFromNodes() {
  for (auto& o : objects) {
    if (o->body) {
      applyBodySettings(*o);
      if (o->kind == PhysObject::Kinematic)
        pushKinematic(*o);
      else if (o->node->transformVersion() != o->nodeVersion)
        placeBodyFromNode(*o);  // game code moved it: teleport, keeping its velocity
      continue;
    }
    if (o->node->transformVersion() == o->nodeVersion) continue;
    if (o->kind == PhysObject::Static) {
      // A static collider that moves becomes kinematic; re-entering lets it pair anew.
      removeFromWorld(*o);
      o->kind = PhysObject::Kinematic;
      o->object->setCollisionFlags(
          (o->object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
          btCollisionObject::CF_KINEMATIC_OBJECT);
      o->object->forceActivationState(DISABLE_DEACTIVATION);
      addToWorld(*o);
    }
    placeSingleFromNode(*o);
  }
}

void PhysicsWorld::Impl::writeToNodes() {
  for (auto& o : objects) {
    if (o->kind != PhysObject::Dynamic || !o->body || !o->rigid()->isActive()) continue;
    const btTransform& t = o->rigid()->getCenterOfMassTransform();
    const Quat q = toQuat(t.getRotation());
    Node& n = *o->node;
    n.setPosition(toVec(t.getOrigin()) - q * o->appliedCom);
    n.setRotation(q);
    o->nodeVersion = n.transformVersion();
  }
}

void PhysicsWorld::Impl::updateAabbsIfStale() {
  if (!aabbsStale) return;
  world.updateAabbs();
  aabbsStale = false;
}

}  // namespace furrow
