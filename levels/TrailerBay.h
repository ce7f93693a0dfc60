#pragma once
// TrailerBay: a parking bay for a trailer. Each frame it measures how far the trailer's centre
// stands from the bay's centre (on the ground plane) and how far its heading is off the bay's
// own forward; once both are within tolerance and stay so for holdTime seconds, the finish is
// switched on for good. Its text tells the driver what is still wrong.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class TrailerBay : public Component {
 public:
  static constexpr const char* kTypeName = "TrailerBay";

  Node* trailer = nullptr;  // the node whose position and heading are checked
  float tolerance = 1.5f;   // metres the trailer's centre may stand off the bay's centre
  float maxAngle = 12;      // degrees the trailer's heading may differ from the bay's
  bool eitherWay = false;   // true: the trailer may also face the bay's back
  float holdTime = 1;       // seconds the trailer must stay parked
  Node* finish = nullptr;   // switched on once parked
  Text* status = nullptr;   // tells the distance and angle still to correct

  template <class V>
  void fields(V& v) {
    v("trailer", trailer);
    v("tolerance", tolerance);
    v("maxAngle", maxAngle);
    v("eitherWay", eitherWay);
    v("holdTime", holdTime);
    v("finish", finish, kOptional);
    v("status", status, kOptional);
    v("distance", distance, kState);
    v("angle", angle, kState);
    v("parkedFor", parkedFor, kState);
    v("parked", parked, kState);
  }

  void frameStep() override;

  // Heading difference in degrees (0..180) between two directions on the ground plane.
  static float headingDifference(float ax, float az, float bx, float bz);

 private:
  float distance = 0;   // metres from the bay's centre, last frame
  float angle = 0;      // degrees off the bay's heading, last frame
  float parkedFor = 0;  // seconds within tolerance so far
  bool parked = false;  // the trailer was parked; the finish stays on
};

}  // namespace furrow
