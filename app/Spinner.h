#pragma once
// Spinner: the sandbox's demo piece. It turns its node about an axis, reverses on a key, and
// rests for a moment every few seconds, so a short run exercises frame steps, keys and timed
// sequences together.

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

class Spinner : public Component {
 public:
  static constexpr const char* kTypeName = "Spinner";

  Vec3 axis{0, 1, 0};       // turning axis in the node's own frame
  float speed = 90;         // turning speed, degrees per second of game time
  Key reverseKey = Key::R;  // each press turns it the other way
  float pauseEvery = 3;     // seconds of turning between rests; 0 never rests
  float pauseFor = 1;       // length of each rest, seconds

  template <class V>
  void fields(V& v) {
    v("axis", axis);
    v("speed", speed);
    v("reverseKey", reverseKey);
    v("pauseEvery", pauseEvery);
    v("pauseFor", pauseFor);
    v("reversed", reversed_, kState);
    v("resting", resting_, kState);
    v("turned", turned_, kState);
    v("rests", rests_, kState);
    v.op("Reverse", &Spinner::Reverse);
    v.op("SetSpeed", &Spinner::SetSpeed);
  }

  void start() override { startResting(); }
  // Deactivating the node stops the rest cycle; it picks up again when the node comes back.
  void onEnable() override {
    if (started()) startResting();
  }
  void frameStep() override {
    if (scene().input().getKeyDown(reverseKey)) Reverse();
    if (resting_) return;
    float step = (reversed_ ? -speed : speed) * scene().time().deltaTime();
    node().setLocalRotation(node().localRotation() * angleAxis(step, axis));
    turned_ += step;
  }

  void Reverse() { reversed_ = !reversed_; }
  void SetSpeed(float degreesPerSecond) { speed = degreesPerSecond; }

 private:
  void startResting() {
    if (pauseEvery > 0 && scene().sequences().countOf(*this) == 0)
      scene().sequences().start(*this, restCycle());
  }
  Sequence restCycle() {
    for (;;) {
      co_await waitSeconds(pauseEvery);
      resting_ = true;
      ++rests_;
      co_await waitSeconds(pauseFor);
      resting_ = false;
    }
  }

  bool reversed_ = false;
  bool resting_ = false;
  float turned_ = 0;  // signed degrees turned since the start
  int rests_ = 0;     // rests begun
};

}  // namespace furrow
