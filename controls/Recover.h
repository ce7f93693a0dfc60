#pragma once
// Recover: puts the tractor being driven back on its wheels where it is, when it has rolled
// over or got stuck: lifted a little, turned upright with its heading kept, and stopped. In a
// level it costs time off the clock; in free mode it is free. The on-screen RECOVER button
// calls Recover; the recover key does the same.

#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class RigidBody;
class Tractor_01;

class Recover : public Component {
 public:
  static constexpr const char* kTypeName = "Recover";

  Key recoverKey = Key::Backspace;  // does what the button does
  float lift = 0.3f;                // how far above its ride height it is set down, m
  float penalty = 10;               // seconds off a level's clock for each recovery

  void start() override;
  void frameStep() override;
  void Do();

  template <class V>
  void fields(V& v) {
    v("recoverKey", recoverKey);
    v("lift", lift);
    v("penalty", penalty);
    v("recoveries", recoveries_, kState);
    v.op("Recover", &Recover::Do);
  }

 private:
  float groundBelow(Vec3 point, const RigidBody* ignore) const;

  std::vector<Tractor_01*> tractors_;  // of the scene, found at start
  float rideHeight_ = 0.8f;            // the body's origin over the ground on its wheels, m
  int recoveries_ = 0;                 // recoveries made in this scene
};

}  // namespace furrow
