#pragma once
// GoalGuide: shows the way to the current goal, the first shown object of `targets` (a gate, a
// zone, the finish). An arrow floating over the player turns toward it, and a small map in the
// screen's corner shows the player (a needle turned to the player's heading) and the goal as
// dots around `mapCenter`. The distance text tells the metres left.

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;
class UiElement;

class GoalGuide : public Component {
 public:
  static constexpr const char* kTypeName = "GoalGuide";

  Node* player = nullptr;           // what is guided (the tractor's body)
  std::vector<Node*> otherPlayers;  // tractors handed over to: guided while theirs is the
                                    // controller switched on and the player's is off
  std::vector<Node*> targets;       // goals in order; the first one shown is the current one
  Node* arrow = nullptr;            // floats over the player, pointing at the goal
  float arrowHeight = 4;            // metres above the player
  float arrowAhead = 0;             // metres ahead of the player, along its heading
  UiElement* map = nullptr;         // the map's rectangle
  UiElement* playerDot = nullptr;   // child of the map: the player, turned to its heading
  UiElement* goalDot = nullptr;     // child of the map: the current goal
  Vec3 mapCenter{0, 0, 0};          // world point at the map's centre
  float mapRange = 60;              // metres from the centre to the map's edge
  Text* distanceText = nullptr;     // "Goal: 24 m"

  Node* currentGoal() const;
  // Where a world point lands on a map of `size` canvas units, clamped to its edge.
  static Vec2 mapPoint(Vec3 world, Vec3 center, float range, Vec2 size);

  template <class V>
  void fields(V& v) {
    v("player", player);
    v("otherPlayers", otherPlayers);
    v("targets", targets);
    v("arrow", arrow, kOptional);
    v("arrowHeight", arrowHeight);
    v("arrowAhead", arrowAhead);
    v("map", map, kOptional);
    v("playerDot", playerDot, kOptional);
    v("goalDot", goalDot, kOptional);
    v("mapCenter", mapCenter);
    v("mapRange", mapRange);
    v("distanceText", distanceText, kOptional);
  }

  void lateStep() override;

 private:
  Node* guided() const;
};

}  // namespace furrow
