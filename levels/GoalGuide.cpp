/*
 * Each late step chooses the node to guide and the first shown target, then sets the arrow, the
 * map dots and the distance text from those two. Nothing is kept between frames, so hiding a
 * target moves the guide on to the next one shown. Without a goal the arrow and goal dot are
 * hidden and the text is emptied.
 */
#include "levels/GoalGuide.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "tractor/Tractor_01.h"

namespace furrow {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
}

Node* GoalGuide::currentGoal() const {
  for (Node* t : targets)
    if (t && t->activeInHierarchy()) return t;
  return nullptr;
}

Vec2 GoalGuide::mapPoint(Vec3 world, Vec3 center, float range, Vec2 size) {
  const float r = range > 0 ? range : 1;
  // With a range of 60 and a map 200 wide, 30 m off centre gives 0.5 and so 50 units; 90 m is
  // clamped to 1, the edge at 100.
  const float x = std::clamp((world.x - center.x) / r, -1.0f, 1.0f);
  const float y = std::clamp((world.z - center.z) / r, -1.0f, 1.0f);
  return {x * size.x / 2, y * size.y / 2};
}

Node* GoalGuide::guided() const {
  const auto driving = [](const Node* n) {
    const Tractor_01* t = n ? n->getComponent<Tractor_01>() : nullptr;
    return t && t->enabled();
  };
  // The player comes first if several controllers are on, and is the fallback if none is.
  if (driving(player)) return player;
  for (Node* other : otherPlayers)
    if (driving(other)) return other;
  return player;
}

void GoalGuide::lateStep() {
  Node* const guide = guided();
  if (!guide) return;
  const Node* goal = currentGoal();
  const Vec3 at = guide->position();
  if (arrow) {
    arrow->setActive(goal != nullptr);
    if (goal) {
      const Vec3 to = goal->position() - at;
      Vec3 ahead = guide->forward();
      ahead.y = 0;
      // Facing straight up or down leaves no level heading, and normalizing a zero vector would
      // give NaN.
      if (glm::length(ahead) > 1e-3f) ahead = glm::normalize(ahead) * arrowAhead;
      arrow->setPosition(at + ahead + Vec3(0, arrowHeight, 0));
      arrow->setEulerAngles(Vec3(0, std::atan2(to.x, to.z) * kDegrees, 0));
    }
  }
  if (map) {
    if (playerDot) {
      playerDot->anchoredPosition = mapPoint(at, mapCenter, mapRange, map->size);
      // A heading along +x is 90 degrees, negated to -90: a quarter turn clockwise, so the needle
      // points right.
      const Vec3 f = guide->forward();
      // The map's up is the world's +z; UI angles run counter-clockwise.
      playerDot->node().setLocalEulerAngles(Vec3(0, 0, -std::atan2(f.x, f.z) * kDegrees));
    }
    if (goalDot) {
      goalDot->node().setActive(goal != nullptr);
      if (goal)
        goalDot->anchoredPosition = mapPoint(goal->position(), mapCenter, mapRange, map->size);
    }
  }
  if (distanceText) {
    if (goal) {
      const Vec3 to = goal->position() - at;
      distanceText->text = "Goal: " + std::to_string(std::lround(std::hypot(to.x, to.z))) + " m";
    } else {
      distanceText->text = "";
    }
  }
}

}  // namespace furrow
