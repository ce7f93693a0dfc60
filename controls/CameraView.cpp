#include "controls/CameraView.h"

#include <algorithm>

#include "controls/PlayerSettings.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "view/CameraTractor.h"

namespace furrow {

namespace {
constexpr float kWallMargin = 0.4f;  // kept between the camera and a wall in front of it, m
}

void CameraView::start() {
  orbit_ = node().getComponent<CameraTractor>();
}

bool CameraView::rendering() const {
  const Camera* camera = node().getComponent<Camera>();
  return !camera || camera->isActiveAndEnabled();
}

void CameraView::NextView() {
  PlayerSettings& settings = engine().service<PlayerSettings>();
  const int next = (static_cast<int>(settings.view()) + 1) % static_cast<int>(ViewMode::Count);
  settings.setView(static_cast<ViewMode>(next));
  placed_ = false;
}

void CameraView::lateStep() {
  if (rendering() && scene().input().getKeyDown(viewKey)) NextView();
  const int mode = static_cast<int>(engine().service<PlayerSettings>().view());
  if (mode != mode_) placed_ = false;
  mode_ = mode;
  const Node* target = orbit_ ? orbit_->target_Car : nullptr;
  if (!target) return;
  switch (static_cast<ViewMode>(mode_)) {
    case ViewMode::Chase:
      chase(*target, scene().time().frameDeltaTime());
      break;
    case ViewMode::Cab:
      cab(*target);
      break;
    case ViewMode::Top:
      top(*target);
      break;
    default:
      break;  // orbit: the orbit camera has placed itself
  }
}

void CameraView::chase(const Node& target, float dt) {
  Vec3 back = target.forward();
  back.y = 0;
  back = glm::length(back) > 1e-3f ? glm::normalize(back) : Vec3(0, 0, 1);
  const Vec3 wanted = target.position() - back * chaseDistance + Vec3(0, chaseHeight, 0);
  chaseAt_ = placed_ ? chaseAt_ + (wanted - chaseAt_) * clamp(dt * chaseFollow, 0, 1) : wanted;
  placed_ = true;
  const Vec3 look = target.position() + Vec3(0, chaseLookHeight, 0);
  Vec3 at = clearOfWalls(target, look, chaseAt_);
  at.y = std::max(at.y, groundUnder(at, target) + groundClearance);
  node().setPosition(at);
  const Vec3 dir = look - at;
  if (glm::length(dir) > 1e-3f) node().setRotation(lookRotation(dir));
}

// The seat is under the cab roof; a tractor on its side or against a wall could put it in the
// ground or through the wall, so it comes back in front of them as the chase camera does.
void CameraView::cab(const Node& target) {
  const Vec3 seat = target.position() + target.rotation() * cabSeat;
  Vec3 at = clearOfWalls(target, target.position() + Vec3(0, cabSeat.y, 0), seat);
  at.y = std::max(at.y, groundUnder(at, target) + groundClearance);
  node().setPosition(at);
  node().setRotation(target.rotation() * fromEuler(8, 0, 0));  // eyes a little down, on the bonnet
}

void CameraView::top(const Node& target) {
  Vec3 heading = target.forward();
  heading.y = 0;
  heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : Vec3(0, 0, 1);
  // Under a roof (a shed, a barn) the camera comes down below it rather than show the roof.
  const Vec3 above = target.position() + Vec3(0, 1, 0);
  node().setPosition(clearOfWalls(target, above, target.position() + Vec3(0, topHeight, 0)));
  node().setRotation(lookRotation(Vec3(0, -1, 0), heading));
}

// The camera comes in front of whatever stands between the tractor and it (a shed, a wall).
Vec3 CameraView::clearOfWalls(const Node& target, Vec3 from, Vec3 to) const {
  const Vec3 d = to - from;
  const float length = glm::length(d);
  if (length < 1e-3f) return to;
  RaycastFilter filter;
  filter.ignore = target.getComponent<RigidBody>();
  RaycastHit hit;
  if (!scene().system<PhysicsWorld>().raycast(from, d, length, hit, filter)) return to;
  if (!hit.body && hit.normal.y > 0.7f) return to;  // the ground: groundUnder keeps it above
  return from + d * (std::max(hit.distance - kWallMargin, 0.0f) / length);
}

float CameraView::groundUnder(Vec3 point, const Node& target) const {
  RaycastFilter filter;
  filter.ignore = target.getComponent<RigidBody>();
  RaycastHit hit;
  const Vec3 high = point + Vec3(0, 50, 0);
  if (scene().system<PhysicsWorld>().raycast(high, Vec3(0, -1, 0), 200, hit, filter))
    return hit.point.y;
  return -1e9f;
}

}  // namespace furrow
