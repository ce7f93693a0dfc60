/*
 * Draws a plan of a reversing tractor and trailer, with the path the trailer would take. Each
 * lateStep asks wanted() whether to show it, which also finds the tractor and the trailer's body,
 * and draw() then measures the hitch angle and runs predictReversing from it. Headings are in
 * degrees, clockwise from forward, throughout.
 */
#include "controls/ReversingAssist.h"

#include <cmath>
#include <cstdio>

#include "controls/PlayerSettings.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tractor/Tractor_01.h"

namespace furrow {

namespace {

constexpr float kReversingSpeed = 0.2f;  // m/s backwards that counts as reversing

// The unit vector of a heading: 0 gives (0, 1), forward, and 90 gives (1, 0), right.
Vec2 along(float degrees) {
  const float r = glm::radians(degrees);
  return {std::sin(r), std::cos(r)};
}

float headingOf(const Node& n) {
  const Vec3 f = n.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// Brings an angle into -180 up to but not including 180: 190 becomes -170, and 180 becomes -180.
float wrap180(float degrees) {
  return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

void setNodeShown(Node* n, bool shown) {
  if (n && n->activeSelf() != shown) n->setActive(shown);
}

}  // namespace

TrailerPath predictReversing(float hitchAngle, float steerDegrees, float wheelbase,
                             float hitchBehind, float trailerLength, int metres) {
  TrailerPath path;
  constexpr int kStepsPerMetre = 10;
  // Negative, as each step goes 10 cm backwards.
  const float ds = -1.0f / kStepsPerMetre;
  Vec2 rear(0, 0);
  float heading = 0;
  Vec2 hitch = rear - along(heading) * hitchBehind;
  Vec2 axle = hitch - along(hitchAngle) * trailerLength;
  // Heading change in radians per metre: 30 degrees of steering on a 2.4 m wheelbase gives 0.577 /
  // 2.4 = 0.24. The lower bound keeps a zero wheelbase from dividing by zero.
  const float turn = std::tan(glm::radians(steerDegrees)) / std::max(wheelbase, 0.1f);
  for (int i = 1; i <= metres * kStepsPerMetre; ++i) {
    rear += along(heading) * ds;
    heading += glm::degrees(ds * turn);
    hitch = rear - along(heading) * hitchBehind;
    const Vec2 toHitch = hitch - axle;
    // Pulls the axle back to exactly one trailer length from the moved hitch, along the line
    // between them. With the two at the same point there is no direction to normalize, so the axle
    // stays.
    if (glm::length(toHitch) > 1e-4f) axle = hitch - glm::normalize(toHitch) * trailerLength;
    const Vec2 d = hitch - axle;
    const float trailerHeading = glm::degrees(std::atan2(d.x, d.y));
    path.worstHitchAngle =
        std::max(path.worstHitchAngle, std::abs(wrap180(trailerHeading - heading)));
    if (i % kStepsPerMetre == 0) path.axle.push_back(axle);
  }
  return path;
}

void ReversingAssist::start() {
  std::vector<Node*> nodes;
  scene().allNodes(nodes);
  for (Node* n : nodes)
    if (auto* t = n->getComponent<Tractor_01>()) tractors_.push_back(t);
  setNodeShown(panel, false);
}

// Takes the first active trailer that has a body and returns that body's node, which need not be
// the trailer's own.
Node* ReversingAssist::hitchedTrailer(const Tractor_01& t) const {
  for (Node* n : {t.trailers[0].node, t.trailers[1].node, t.trailers[2].node, t.trailers[3].node}) {
    if (!n || !n->activeInHierarchy()) continue;
    trailerBodies_.clear();
    n->getComponentsInChildren(trailerBodies_);
    if (!trailerBodies_.empty()) return &trailerBodies_.front()->node();
  }
  return nullptr;
}

// `t` and `trailerBody` are both set when this returns true; after false, either may still be
// null.
bool ReversingAssist::wanted(const Tractor_01*& t, Node*& trailerBody) const {
  const PlayerSettings& settings = engine().service<PlayerSettings>();
  const ViewMode view = settings.view();
  if (!settings.reversingAssist() || (view != ViewMode::Chase && view != ViewMode::Top))
    return false;
  for (const Tractor_01* c : tractors_)
    if (c->isActiveAndEnabled()) t = c;
  if (!t || !t->rg) return false;
  trailerBody = hitchedTrailer(*t);
  if (!trailerBody) return false;
  const Node& body = t->rg->node();
  const float backwards = -glm::dot(t->rg->velocity(), body.forward());
  // Negative input counts as well, so the plan is up before the tractor starts to roll.
  return backwards > kReversingSpeed || scene().input().getAxis(Axis::Vertical) < 0;
}

void ReversingAssist::lateStep() {
  const Tractor_01* t = nullptr;
  Node* trailerBody = nullptr;
  const bool show = wanted(t, trailerBody);
  setNodeShown(panel, show);
  if (show) draw(*t, *trailerBody);
}

void ReversingAssist::draw(const Tractor_01& t, const Node& trailerBody) {
  const Node& body = t.rg->node();
  hitchAngle_ = wrap180(headingOf(trailerBody) - headingOf(body));
  // Takes the body's origin as midway between the axles: 1.2 + 1.2 = 2.4 m back with the default
  // sizes.
  const Vec3 hitch = body.position() - body.forward() * (wheelbase * 0.5f + hitchBehind);
  Vec3 apart = hitch - trailerBody.position();
  apart.y = 0;
  const float length = std::clamp(glm::length(apart), 1.5f, 8.0f);
  const float steer = scene().input().getAxis(Axis::Horizontal) * t.maxSteer;
  // One metre is predicted per dot, so path.axle has an entry for each index in the loop below.
  const TrailerPath path = predictReversing(hitchAngle_, steer, wheelbase, hitchBehind, length,
                                            static_cast<int>(dots.size()));
  warned_ = std::abs(hitchAngle_) > warnAngle || path.worstHitchAngle > jackknifeAngle;
  setNodeShown(warning, warned_);
  if (trailer) trailer->setLocalEulerAngles(Vec3(0, 0, -hitchAngle_));
  if (hitchText) {
    char s[32];
    std::snprintf(s, sizeof s, "HITCH %d\u00b0", static_cast<int>(std::lround(hitchAngle_)));
    hitchText->text = s;
  }
  const Vec4 colour = warned_ ? Vec4(0.95f, 0.25f, 0.15f, 1) : Vec4(0.95f, 0.85f, 0.2f, 1);
  for (size_t i = 0; i < dots.size(); ++i) {
    Image* dot = dots[i] ? dots[i]->getComponent<Image>() : nullptr;
    if (!dot) continue;
    // Straight back with a 4 m trailer, the first point is (0, -6.2), which lands at (0, -2) with
    // the default scale and origin.
    const Vec2 p = axleAt + path.axle[i] * unitsPerMetre;
    dot->anchoredPosition = p;
    dot->color = colour;
  }
}

}  // namespace furrow
