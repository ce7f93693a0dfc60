#pragma once
// ReversingAssist: while the player reverses with a trailer hitched, a small plan view shows
// the tractor, the trailer at its hitch angle, the path the trailer's axle will take for the
// steering held now, and a warning before the trailer jackknifes. It shows in the chase and top
// views and only while the player's settings have it on.
//
// The path is the kinematic model of a car with a trailer on a ball hitch: the trailer's axle
// does not slide sideways, so each step it moves toward where the hitch went.

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class RigidBody;
class Text;
class Tractor_01;

// The trailer's axle path and hitch angles, in the tractor's frame (x right, y forward, m).
struct TrailerPath {
  std::vector<Vec2> axle;     // one point per metre of reversing
  float worstHitchAngle = 0;  // the largest hitch angle along the path, degrees
};

// `hitchAngle`: the trailer's heading minus the tractor's, degrees (clockwise from above).
TrailerPath predictReversing(float hitchAngle, float steerDegrees, float wheelbase,
                             float hitchBehind, float trailerLength, int metres);

class ReversingAssist : public Component {
 public:
  static constexpr const char* kTypeName = "ReversingAssist";

  Node* panel = nullptr;      // the plan view, shown while the assist is wanted
  Node* trailer = nullptr;    // its trailer, turned by the hitch angle about its top
  Text* hitchText = nullptr;  // "HITCH 12°"
  Node* warning = nullptr;    // shown before a jackknife
  std::vector<Node*> dots;    // the trailer's path
  float wheelbase = 2.4f;     // the tractor's, m
  float hitchBehind = 1.2f;   // the hitch behind the rear axle, m
  float warnAngle = 40;       // a hitch angle worth a warning now, degrees
  float jackknifeAngle = 60;  // past this the trailer jackknifes, degrees
  float unitsPerMetre = 10;   // scale of the plan view, canvas units
  Vec2 axleAt{0, 60};         // the tractor's rear axle in the plan view, canvas units

  void start() override;
  void lateStep() override;

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("trailer", trailer);
    v("hitchText", hitchText);
    v("warning", warning);
    v("dots", dots);
    v("wheelbase", wheelbase);
    v("hitchBehind", hitchBehind);
    v("warnAngle", warnAngle);
    v("jackknifeAngle", jackknifeAngle);
    v("unitsPerMetre", unitsPerMetre);
    v("axleAt", axleAt);
    v("hitchAngle", hitchAngle_, kState);
    v("warned", warned_, kState);
  }

 private:
  Node* hitchedTrailer(const Tractor_01& t) const;
  bool wanted(const Tractor_01*& t, Node*& trailerBody) const;
  void draw(const Tractor_01& t, const Node& trailerBody);

  std::vector<Tractor_01*> tractors_;  // of the scene, found at start
  float hitchAngle_ = 0;               // degrees
  bool warned_ = false;                // true while the jack-knife warning shows
  // The bodies under a trailer, looked for each frame: kept so that the search allocates nothing.
  mutable std::vector<RigidBody*> trailerBodies_;
};

}  // namespace furrow
