#pragma once
// RedLightRule: the stop line of one traffic light. A player who crosses it while the light
// shows red for the line's direction loses `penalty` seconds of the level's countdown and sees
// the notice for a moment. One crossing costs once: the several colliders of a tractor entering
// one after another, or a tractor stopped on the line, are not fined again within `cooldown`.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class CountDown;
class Node;
class TrafficLightsEU;

class RedLightRule : public Component {
 public:
  static constexpr const char* kTypeName = "RedLightRule";
  static constexpr const char* kPlayerTag = "Player";

  TrafficLightsEU* light = nullptr;  // the light that rules this stop line
  CountDown* clock = nullptr;        // the level's countdown that pays the fine
  float penalty = 10;                // seconds taken off the countdown per red run
  float cooldown = 3;                // seconds after a fine in which the line fines no more
  Node* notice = nullptr;            // shown for noticeTime seconds after a fine
  float noticeTime = 2.5f;           // seconds

  int fines() const { return finesCount; }

  template <class V>
  void fields(V& v) {
    v("light", light);
    v("clock", clock, kOptional);
    v("penalty", penalty);
    v("cooldown", cooldown);
    v("notice", notice, kOptional);
    v("noticeTime", noticeTime);
    v("fines", finesCount, kState);
    v("sinceFine", sinceFine, kState);
  }

  void start() override;
  void frameStep() override;
  void onTriggerEnter(const Contact& contact) override;

  bool isRed() const;

 private:
  int finesCount = 0;      // red lights run so far
  float sinceFine = 1e9f;  // seconds since the last fine
  bool showing = false;    // this line put the notice up and takes it down
};

}  // namespace furrow
