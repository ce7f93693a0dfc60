#include "platform/physics/VehicleSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/FrameProfile.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/RayQueries.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WorldObjects.h"

namespace furrow {

namespace {

constexpr int kIterations = 8;               // at most, before Bullet's contacts
constexpr int kIterationsAfterContacts = 8;  // at most, after them
// An island's rows count as settled when a pass changes their impulses by less than this share:
// further passes would move a driving rig's wheels by well under a millimetre per second.
constexpr float kSettled = 1e-3f;
constexpr float kMaxAngularSpeed = 50.0f;  // rad/s, bodies (not wheels)
constexpr float kBumpStopBeta = 0.3f;      // share of a bottomed wheel's overlap removed per step
constexpr float kPinBeta = 0.2f;           // share of a hitch pin's gap closed per step
constexpr float kLimitMargin = 0.02f;      // rad from a hitch's angle limit: Bullet solves it
constexpr float kStaticBelow = 0.2f;       // m/s: slower than this without throttle, tyres grip
constexpr float kStillBelow = 0.05f;       // m/s: slower than this counts as standing
constexpr float kHoldAfter = 1.0f;         // s standing before the tyre holds (no creep)
constexpr float kRollingHold = 0.02f;  // an unbraked held tyre gives way above this share of load

float signOf(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

btVector3 velocityAt(const btRigidBody* b, const btVector3& rel) {
  return b ? b->getVelocityInLocalPoint(rel) : btVector3(0, 0, 0);
}

float denominator(const btRigidBody* b, const btVector3& rel, const btVector3& axis) {
  return b ? b->computeImpulseDenominator(b->getCenterOfMassPosition() + rel, axis) : 0.0f;
}

btRigidBody* dynamicBody(const PhysObject* o) {
  return o && o->kind == PhysObject::Dynamic ? o->rigid() : nullptr;
}

Packed3 pack(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// In btVector3::dot's order.
inline float dot(const Packed3& a, const btVector3& b) {
  return a.x * b.x() + a.y * b.y() + a.z * b.z();
}

// The world axes, for the pin rows.
const Packed3 kWorldAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The same velocity change as btRigidBody::applyImpulse, and the same speed as
// getVelocityInLocalPoint dotted with the axis, taken apart once.
BodyAxis bodyAxis(const btRigidBody* b, const btVector3& rel, const btVector3& axis) {
  BodyAxis a;
  if (!b) return a;
  const btVector3 linear = axis * b->getLinearFactor();
  a.angular = pack(rel.cross(axis));
  a.dAngular = pack((b->getInvInertiaTensorWorld() * rel.cross(linear)) * b->getAngularFactor());
  return a;
}

// Speed of body a's point along the axis, less body b's (b is null for the world).
inline float speed(const SolverBody& a, const SolverBody* b, const Packed3& axis,
                   const BodyAxis& onA, const BodyAxis* onB) {
  float v = dot(axis, a.linear) + dot(onA.angular, a.angular);
  if (b) v -= dot(axis, b->linear) + dot(onB->angular, b->angular);
  return v;
}

// Applies `change` (per N·s, x, y and z) times `impulse` to `v`.
inline void add(btVector3& v, float x, float y, float z, float impulse) {
  v += btVector3(x, y, z) * impulse;
}

inline void subtract(btVector3& v, float x, float y, float z, float impulse) {
  v -= btVector3(x, y, z) * impulse;
}

// An impulse along the axis on body a, and the opposite one on b. The linear change is the
// axis times the body's linear factor over its mass, as btRigidBody::applyImpulse makes it
// (the factor times the inverse mass first is the same to the bit for factors of 0 and 1, the
// only ones the game sets).
inline void push(SolverBody& a, SolverBody* b, const Packed3& axis, const BodyAxis& onA,
                 const BodyAxis* onB, float impulse) {
  const btVector3& sa = a.linearStep;
  add(a.linear, axis.x * sa.x(), axis.y * sa.y(), axis.z * sa.z(), impulse);
  add(a.angular, onA.dAngular.x, onA.dAngular.y, onA.dAngular.z, impulse);
  if (!b) return;
  const btVector3& sb = b->linearStep;
  subtract(b->linear, axis.x * sb.x(), axis.y * sb.y(), axis.z * sb.z(), impulse);
  subtract(b->angular, onB->dAngular.x, onB->dAngular.y, onB->dAngular.z, impulse);
}

}  // namespace

void VehicleSolver::preTick(PhysicsWorld::Impl& world, float dt) {
  profile_ = world.profile;
  ProfileScope phase(profile_, profile_ ? profile_->slot("physics: wheel solve") : 0);
  integrateBodies(world, dt);
  wheels_.clear();
  groundAxes_.clear();
  pins_.clear();
  bodies_.assign(1, SolverBody{});  // slot 0: static ground
  wheelRaySkip_.machine.clear();    // hitches may have changed since the last step
  // Machine by machine (its wheels come one after the other): its rays, then its rows, while
  // its wheel components and nodes are still in the cache.
  const auto& wheels = world.wheels;
  for (size_t begin = 0, end = 0; begin < wheels.size(); begin = end) {
    const PhysObject* owner = solvedOwner(*wheels[begin]);
    for (end = begin + 1; end < wheels.size() && solvedOwner(*wheels[end]) == owner;) ++end;
    findWheelRays(world, begin, end, owner);
    // Rows are made in place: they are a couple of hundred bytes each.
    for (size_t i = begin; i < end; ++i) {
      wheels_.emplace_back();
      if (!prepareWheel(*wheels[i], rays_[i - begin], dt, wheels_.back())) wheels_.pop_back();
    }
  }
  for (auto& j : world.joints) preparePin(*j, pins_.emplace_back());
  dt_ = dt;
  groupIntoIslands();
  copyVelocitiesIn();
  solveIslands(kIterations);
  copyVelocitiesOut();
  switchAngleLimits(world, dt);
}

void VehicleSolver::afterContacts() {
  ProfileScope phase(profile_, profile_ ? profile_->slot("physics: wheel solve") : 0);
  copyVelocitiesIn();
  solveIslands(kIterationsAfterContacts);
  for (WheelRows& r : wheels_) finishWheel(r, dt_);
  copyVelocitiesOut();
  for (SolverBody& b : bodies_)
    if (b.rigid) b.rigid->setUserIndex(-1);
  wheels_.clear();
  groundAxes_.clear();
  pins_.clear();
  bodies_.clear();
}

// A body's slot in bodies_ for this step; 0 for static ground. Bullet's user index holds it while
// the step is solved (it is -1 otherwise), so that finding it costs no search.
int VehicleSolver::slotOf(btRigidBody* body) {
  if (!body) return 0;
  if (body->getUserIndex() < 0) {
    body->setUserIndex(static_cast<int>(bodies_.size()));
    SolverBody& b = bodies_.emplace_back();
    b.rigid = body;
    b.linearStep = body->getLinearFactor() * body->getInvMass();
    b.parent = body->getUserIndex();
  }
  return body->getUserIndex();
}

int VehicleSolver::islandRoot(int slot) {
  while (bodies_[slot].parent != slot) {
    bodies_[slot].parent = bodies_[bodies_[slot].parent].parent;  // halve the path
    slot = bodies_[slot].parent;
  }
  return slot;
}

// Bodies joined by a pin or standing one on the other push each other; no row reaches across
// islands, so each island is solved on its own, its rows in the order they were made.
void VehicleSolver::groupIntoIslands() {
  auto join = [this](int a, int b) {
    if (a != 0 && b != 0) bodies_[islandRoot(a)].parent = islandRoot(b);
  };
  for (const WheelRows& r : wheels_) join(r.bodySlot, r.groundSlot);
  for (const PinRows& p : pins_) join(p.towedSlot, p.towingSlot);

  islands_.clear();
  islandOfSlot_.assign(bodies_.size(), -1);
  auto islandOf = [this](int slot) -> Island& {
    int& index = islandOfSlot_[islandRoot(slot)];
    if (index < 0) {
      index = static_cast<int>(islands_.size());
      islands_.push_back({0, 0, 0, 0});
    }
    return islands_[index];
  };
  // Count each island's rows, turn the counts into ranges, then deal the rows' indices out.
  for (const WheelRows& r : wheels_) ++islandOf(r.bodySlot).wheelEnd;
  for (const PinRows& p : pins_) ++islandOf(p.towedSlot).pinEnd;
  size_t wheelAt = 0, pinAt = 0;
  for (Island& is : islands_) {
    is.wheelBegin = wheelAt, wheelAt += is.wheelEnd, is.wheelEnd = is.wheelBegin;
    is.pinBegin = pinAt, pinAt += is.pinEnd, is.pinEnd = is.pinBegin;
  }
  wheelOrder_.resize(wheels_.size());
  pinOrder_.resize(pins_.size());
  for (size_t i = 0; i < wheels_.size(); ++i)
    wheelOrder_[islandOf(wheels_[i].bodySlot).wheelEnd++] = static_cast<uint32_t>(i);
  for (size_t i = 0; i < pins_.size(); ++i)
    pinOrder_[islandOf(pins_[i].towedSlot).pinEnd++] = static_cast<uint32_t>(i);
}

void VehicleSolver::solveIslands(int maxIterations) {
  for (const Island& is : islands_) {
    for (int i = 0; i < maxIterations; ++i) {
      float change = 0, sum = 0;
      for (size_t w = is.wheelBegin; w < is.wheelEnd; ++w) {
        WheelRows& r = wheels_[wheelOrder_[w]];
        change += solveWheel(r, dt_);
        sum += r.lambdaNormal + r.lambdaStop + std::fabs(r.lambdaForward) + std::fabs(r.lambdaSide);
      }
      for (size_t p = is.pinBegin; p < is.pinEnd; ++p) {
        PinRows& r = pins_[pinOrder_[p]];
        change += solvePin(r, dt_);
        const btVector3& j = r.joint->impulse;
        sum += std::fabs(j.x()) + std::fabs(j.y()) + std::fabs(j.z());
      }
      if (change <= kSettled * sum) break;
    }
  }
}

void VehicleSolver::copyVelocitiesIn() {
  for (SolverBody& b : bodies_)
    if (b.rigid) b.linear = b.rigid->getLinearVelocity(), b.angular = b.rigid->getAngularVelocity();
}

void VehicleSolver::copyVelocitiesOut() {
  for (SolverBody& b : bodies_) {
    if (!b.rigid) continue;
    b.rigid->setLinearVelocity(b.linear);
    b.rigid->setAngularVelocity(b.angular);
  }
}

// Bullet builds and solves a hitch's six angle-limit rows every step, though they push only at
// a limit: a hitch that cannot reach one within this step (its bodies turning against each
// other at the speed the wheel rows left them) sits out Bullet's solve, which then runs as if its
// rows had pushed nothing, as they would have. Bullet's own angles decide, worked out as its
// constraint does (btGeneric6DofSpring2Constraint::calculateAngleInfo, x-z-y order, the pin's
// frames unturned) from the bodies alone: the constraint, a kilobyte, is not read.
void VehicleSolver::switchAngleLimits(PhysicsWorld::Impl& world, float dt) {
  for (auto& j : world.joints) {
    const btRigidBody& a = *j->tractor->rigid();
    const btRigidBody& b = *j->trailer->rigid();
    const btMatrix3x3 frameA = a.getCenterOfMassTransform().getBasis() * btMatrix3x3::getIdentity();
    const btMatrix3x3 frameB = b.getCenterOfMassTransform().getBasis() * btMatrix3x3::getIdentity();
    btVector3 angles;
    btGeneric6DofSpring2Constraint::matrixToEulerXZY(frameA.inverse() * frameB, angles);
    const btVector3 relative = b.getAngularVelocity() - a.getAngularVelocity();
    const float turn = relative.length() * dt;  // rad, at most this step
    bool clear = true;
    for (int axis = 0; axis < 3 && clear; ++axis) {
      const float low = j->angleLow[axis], high = j->angleHigh[axis];
      const float room = std::min(angles[axis] - low, high - angles[axis]);
      // A locked axis (no range) always pushes.
      clear = low < high && room > kLimitMargin + 2 * turn;
    }
    if (j->limitsSolved != clear) continue;
    j->limitsSolved = !clear;
    j->constraint->setEnabled(!clear);
  }
}

void VehicleSolver::integrateBodies(PhysicsWorld::Impl& world, float dt) {
  const btVector3 g = toBt(world.self.scene().settings().gravity);
  for (auto& o : world.objects) {
    btRigidBody* b = dynamicBody(o.get());
    if (!b || !b->isActive()) continue;
    RigidBody& rb = *o->body;
    btVector3 v = (b->getLinearVelocity() + (toBt(rb.force_) * b->getInvMass() + g) * dt) *
                  std::max(0.0f, 1 - rb.drag * dt);
    btVector3 w =
        (b->getAngularVelocity() + b->getInvInertiaTensorWorld() * toBt(rb.torque_) * dt) *
        std::max(0.0f, 1 - rb.angularDrag * dt);
    w *= b->getAngularFactor();
    if (w.length() > kMaxAngularSpeed) w *= kMaxAngularSpeed / w.length();
    b->setLinearVelocity(v);
    b->setAngularVelocity(w);
    rb.force_ = rb.torque_ = Vec3(0);
  }
}

// The body a wheel's rows push: its owner's object when that is dynamic, otherwise null (a wheel
// on nothing or on a kinematic body is not solved).
const PhysObject* VehicleSolver::solvedOwner(WheelCollider& w) {
  const PhysObject* owner = w.solverState().owner;
  return dynamicBody(owner) ? owner : nullptr;
}

// A broadphase query costs about as much as a ray cast through the whole world: one query for
// the box around all the rays of a machine's wheels (world.wheels[begin, end)) leaves each ray
// only the few objects near it to try.
void VehicleSolver::findWheelRays(PhysicsWorld::Impl& world, size_t begin, size_t end,
                                  const PhysObject* owner) {
  rays_.resize(end - begin);
  near_.clear();
  if (!owner) return;  // not solved
  btVector3 low, high;
  for (size_t i = begin; i < end; ++i) {
    WheelCollider& w = *world.wheels[i];
    WheelRay& ray = rays_[i - begin];
    const Node& node = w.node();
    ray.up = toBt(node.up());
    ray.top = toBt(node.transformPoint(w.center));
    ray.length = std::max(0.0f, w.suspensionDistance) + std::max(0.01f, w.radius);
    const btVector3 bottom = ray.top - ray.up * ray.length;
    btVector3 rayLow = ray.top, rayHigh = ray.top;
    rayLow.setMin(bottom);
    rayHigh.setMax(bottom);
    if (i == begin) low = rayLow, high = rayHigh;
    low.setMin(rayLow);
    high.setMax(rayHigh);
  }
  objectsInBox(world.world, low, high, near_);
}

// Spin first (torques on the wheel alone), then the ray, the contact frame, slips and grip.
bool VehicleSolver::prepareWheel(WheelCollider& w, const WheelRay& ray, float dt, WheelRows& r) {
  WheelState& st = w.solverState();
  btRigidBody* body = dynamicBody(st.owner);
  if (!body) return false;
  const float radius = std::max(0.01f, w.radius);
  const float travel = std::max(0.0f, w.suspensionDistance);
  const float spinInertia = std::max(1e-3f, 0.5f * w.mass * radius * radius);
  const float brake = std::max(0.0f, w.brakeTorque);

  float spin = st.spin + dt / spinInertia * w.motorTorque;
  bool locked = brake > 0 && brake * dt / spinInertia >= std::fabs(spin);
  spin = locked ? 0.0f : spin - signOf(spin) * brake * dt / spinInertia;
  st.spin = spin / (1 + w.wheelDampingRate * dt / spinInertia);
  st.spinAngle = std::fmod(st.spinAngle + st.spin * dt, 2 * kPi);

  const Node& node = w.node();
  const btVector3& up = ray.up;
  // A machine's wheels come one after the other: its group is found once for all of them.
  if (wheelRaySkip_.machine.empty() || wheelRaySkip_.machine.front() != st.owner)
    hitchGroup(st.owner, wheelRaySkip_.machine);
  RayResult hit;
  if (!castRayAmong(near_.data(), near_.size(), ray.top, ray.top - up * ray.length, wheelRaySkip_,
                    hit)) {
    st.grounded = false;
    st.extension = travel;
    st.stillTime = st.normalImpulse = st.sideImpulse = st.forwardImpulse = 0;
    st.lastGround = nullptr;
    st.hit.force = 0;
    return false;
  }
  const float h = hit.fraction * (travel + radius);
  const float s = std::clamp(h - radius, 0.0f, travel);
  st.extension = s;
  const float compression = travel * (1 - w.targetPosition) - s;

  r.wheel = &w;  // the rest of `r` arrives value-initialized (preTick)
  btRigidBody* ground = dynamicBody(hit.object);
  r.bodySlot = slotOf(body);
  r.groundSlot = slotOf(ground);
  r.radius = radius;
  r.invSpinInertia = 1 / spinInertia;
  const btVector3 normal = hit.normal;
  const btVector3 steered = toBt(angleAxis(w.steerAngle, node.up()) * node.forward());
  btVector3 axle = up.cross(steered);  // points right
  const btVector3 side = (axle - normal * normal.dot(axle)).normalized();
  btVector3 forward = side.cross(normal).normalized();
  if (forward.dot(steered) < 0) forward = -forward;
  const btVector3 at = hit.point + up * w.forceAppPointDistance;
  const btVector3 relBody = at - body->getCenterOfMassPosition();
  const btVector3 relGround = ground ? at - ground->getCenterOfMassPosition() : btVector3(0, 0, 0);
  r.kNormal = denominator(body, relBody, normal) + denominator(ground, relGround, normal);
  r.kForward = denominator(body, relBody, forward) + denominator(ground, relGround, forward);
  r.kSide = denominator(body, relBody, side) + denominator(ground, relGround, side);
  r.normal = pack(normal);
  r.forward = pack(forward);
  r.side = pack(side);
  r.alongNormal = bodyAxis(body, relBody, normal);
  r.alongForward = bodyAxis(body, relBody, forward);
  r.alongSide = bodyAxis(body, relBody, side);
  r.groundAxes = -1;
  if (ground) {
    r.groundAxes = static_cast<int>(groundAxes_.size());
    groundAxes_.push_back({bodyAxis(ground, relGround, normal),
                           bodyAxis(ground, relGround, forward),
                           bodyAxis(ground, relGround, side)});
  }

  // Soft spring-damper: unconditionally stable at any stiffness and step.
  const float cosAlpha = std::max(0.1f, up.dot(normal));
  const float k = w.spring / cosAlpha, c = w.damper / cosAlpha;
  r.gamma = 1 / std::max(1e-6f, dt * (c + dt * k));
  r.springBias = -dt * k * r.gamma * compression;
  r.bottomed = h < radius;
  r.stopBias = r.bottomed ? kBumpStopBeta * (radius - h) / dt : 0.0f;

  // Slips, as reported and as the grip curves read them.
  const btVector3 v = velocityAt(body, relBody) - velocityAt(ground, relGround);
  const float vf = v.dot(forward), vs = v.dot(side), tread = st.spin * radius;
  const bool driven = std::fabs(w.motorTorque) > 1e-3f;
  const float eps = driven ? 0.1f : 4.0f;
  st.hit.forwardSlip = (vf - tread) / std::max({std::fabs(vf), std::fabs(tread), eps});
  st.hit.sidewaysSlip = std::atan(vs / (std::fabs(vf) + 1));
  const bool slow = std::hypot(vf, vs) < kStaticBelow && !driven;
  r.muForward =
      slow ? w.forwardFriction.staticGrip() : w.forwardFriction.evaluate(st.hit.forwardSlip);
  r.muSide =
      slow ? w.sidewaysFriction.staticGrip() : w.sidewaysFriction.evaluate(st.hit.sidewaysSlip);

  // A tyre that has stood for a while holds (no creep); throttle releases it at once. Standing
  // is judged after the solve (finishWheel): before it, the velocity still holds this step's
  // gravity, and a braked wheel on a slope would never count as standing.
  r.driven = driven;
  if (driven) st.stillTime = 0;
  r.tread = locked ? Tread::Locked : st.stillTime >= kHoldAfter ? Tread::Held : Tread::Rolling;
  r.holdLimit = brake * dt / radius;
  if (r.tread == Tread::Held) st.spin = 0;

  // Warm start on the same ground.
  if (st.lastGround == hit.object) {
    r.lambdaNormal = st.normalImpulse;
    r.lambdaSide = st.sideImpulse;
    r.lambdaForward = st.forwardImpulse;
    btVector3 j = normal * r.lambdaNormal + side * r.lambdaSide + forward * r.lambdaForward;
    // A rolling tread's impulse turns the wheel back as it pushes the body (as in the row).
    if (r.tread == Tread::Rolling) st.spin -= r.lambdaForward * radius * r.invSpinInertia;
    body->applyImpulse(j, relBody);
    if (ground) ground->applyImpulse(-j, relGround);
  }
  st.lastGround = hit.object;
  r.spin = st.spin;
  st.hit.point = toVec(hit.point);
  st.hit.normal = toVec(hit.normal);
  st.hit.collider = hit.object->colliderAt(hit.childIndex);
  st.grounded = true;
  return true;
}

float VehicleSolver::solveWheel(WheelRows& r, float dt) {
  const float before = r.lambdaNormal + r.lambdaStop, forwardBefore = r.lambdaForward,
              sideBefore = r.lambdaSide;
  SolverBody& body = bodies_[r.bodySlot];
  SolverBody* ground = r.groundSlot ? &bodies_[r.groundSlot] : nullptr;
  const GroundAxes* g = ground ? &groundAxes_[r.groundAxes] : nullptr;
  const BodyAxis* groundNormal = g ? &g->alongNormal : nullptr;
  const BodyAxis* groundForward = g ? &g->alongForward : nullptr;
  const BodyAxis* groundSide = g ? &g->alongSide : nullptr;

  // Suspension.
  float vn = speed(body, ground, r.normal, r.alongNormal, groundNormal);
  float dl = (-vn - r.springBias - r.gamma * r.lambdaNormal) / (r.kNormal + r.gamma);
  float old = r.lambdaNormal;
  r.lambdaNormal = std::max(0.0f, old + dl);
  push(body, ground, r.normal, r.alongNormal, groundNormal, r.lambdaNormal - old);
  // Bump stop: a bottomed wheel pushes out of the ground, never pulls.
  if (r.bottomed && r.kNormal > 0) {
    vn = speed(body, ground, r.normal, r.alongNormal, groundNormal);
    old = r.lambdaStop;
    r.lambdaStop = std::max(0.0f, old + (r.stopBias - vn) / r.kNormal);
    push(body, ground, r.normal, r.alongNormal, groundNormal, r.lambdaStop - old);
  }
  const float load = r.lambdaNormal + r.lambdaStop;

  // Tread: a rolling wheel couples ground and spin; a locked or held one grips by its brake.
  const float vf = speed(body, ground, r.forward, r.alongForward, groundForward);
  old = r.lambdaForward;
  if (r.tread == Tread::Rolling) {
    float k = r.kForward + r.radius * r.radius * r.invSpinInertia;
    float limit = r.muForward * load;
    r.lambdaForward = std::clamp(old - (vf - r.spin * r.radius) / k, -limit, limit);
    r.spin -= (r.lambdaForward - old) * r.radius * r.invSpinInertia;
  } else if (r.kForward > 0) {
    float hold = r.holdLimit + (r.tread == Tread::Held ? kRollingHold * load : 0.0f);
    float limit = std::min(r.muForward * load, hold);
    r.lambdaForward = std::clamp(old - vf / r.kForward, -limit, limit);
  }
  push(body, ground, r.forward, r.alongForward, groundForward, r.lambdaForward - old);

  // Side grip.
  if (r.kSide > 0) {
    const float vs = speed(body, ground, r.side, r.alongSide, groundSide);
    const float limit = r.muSide * load;
    old = r.lambdaSide;
    r.lambdaSide = std::clamp(old - vs / r.kSide, -limit, limit);
    push(body, ground, r.side, r.alongSide, groundSide, r.lambdaSide - old);
  }
  (void)dt;
  return std::fabs(load - before) + std::fabs(r.lambdaForward - forwardBefore) +
         std::fabs(r.lambdaSide - sideBefore);
}

void VehicleSolver::finishWheel(WheelRows& r, float dt) {
  WheelState& st = r.wheel->solverState();
  st.spin = r.spin;
  const SolverBody& body = bodies_[r.bodySlot];
  const SolverBody* ground = r.groundSlot ? &bodies_[r.groundSlot] : nullptr;
  const GroundAxes* g = ground ? &groundAxes_[r.groundAxes] : nullptr;
  const bool still =
      std::fabs(speed(body, ground, r.forward, r.alongForward, g ? &g->alongForward : nullptr)) <
          kStillBelow &&
      std::fabs(speed(body, ground, r.side, r.alongSide, g ? &g->alongSide : nullptr)) <
          kStillBelow;
  st.stillTime = still && !r.driven ? st.stillTime + dt : 0.0f;
  st.normalImpulse = r.lambdaNormal;
  st.sideImpulse = r.lambdaSide;
  st.forwardImpulse = r.lambdaForward;
  st.hit.force = (r.lambdaNormal + r.lambdaStop) / dt;
}

void VehicleSolver::preparePin(HitchJoint& j, PinRows& r) {
  r.joint = &j;
  btRigidBody* a = j.tractor->rigid();
  btRigidBody* b = j.trailer->rigid();
  r.towingSlot = slotOf(a);
  r.towedSlot = slotOf(b);
  const btVector3 pa = a->getCenterOfMassTransform() * j.pinInTractor;
  const btVector3 pb = b->getCenterOfMassTransform() * j.pinInTrailer;
  const btVector3 relA = pa - a->getCenterOfMassPosition();
  const btVector3 relB = pb - b->getCenterOfMassPosition();
  const btVector3 error = pb - pa;
  for (int i = 0; i < 3; ++i) {
    btVector3 e(0, 0, 0);
    e[i] = 1;
    r.error[i] = error[i];
    r.k[i] = denominator(a, relA, e) + denominator(b, relB, e);
    r.onTowed[i] = bodyAxis(b, relB, e);
    r.onTowing[i] = bodyAxis(a, relA, e);
  }
  b->applyImpulse(j.impulse, relB);
  a->applyImpulse(-j.impulse, relA);
}

float VehicleSolver::solvePin(PinRows& r, float dt) {
  float change = 0;
  SolverBody& towed = bodies_[r.towedSlot];
  SolverBody& towing = bodies_[r.towingSlot];
  for (int i = 0; i < 3; ++i) {
    if (r.k[i] <= 0) continue;
    const Packed3& axis = kWorldAxes[i];
    const float vrel = speed(towed, &towing, axis, r.onTowed[i], &r.onTowing[i]);
    const float d = -(vrel + kPinBeta * r.error[i] / dt) / r.k[i];
    push(towed, &towing, axis, r.onTowed[i], &r.onTowing[i], d);
    r.joint->impulse += btVector3(axis.x, axis.y, axis.z) * d;
    change += std::fabs(d);
  }
  return change;
}

}  // namespace furrow
