#pragma once
// DeliveryZone: a marked place where loads are dropped. It counts the objects of one tag that
// are inside its trigger volume right now (a box pushed out again no longer counts; a load still
// riding on a trailer, a kinematic body, does not count until it is let go) and, once
// the count reaches the target, switches the finish on for good. Its counter text shows
// "<label> <count>/<target>".

#include <set>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class Text;

class DeliveryZone : public Component {
 public:
  static constexpr const char* kTypeName = "DeliveryZone";

  std::string tag = "load";      // tag of the objects that count
  int target = 1;                // objects needed inside at once
  Node* finish = nullptr;        // switched on when the target is reached
  Text* counter = nullptr;       // shows the count
  std::string label = "Loads:";  // text in front of the count
  AudioSource* ses = nullptr;    // played each time an object arrives

  int count() const;
  bool reached() const { return reached_; }

  template <class V>
  void fields(V& v) {
    v("tag", tag);
    v("target", target);
    v("finish", finish, kOptional);
    v("counter", counter, kOptional);
    v("label", label);
    v("ses", ses, kOptional);
    v("inside", inside, kState);
    v("reached", reached_, kState);
  }

  void start() override;
  void frameStep() override;
  void onTriggerEnter(const Contact& contact) override;
  void onTriggerExit(const Contact& contact) override;

 private:
  void update();

  // The tagged objects now inside, by path: an object destroyed inside drops out of the count
  // instead of leaving a dangling pointer behind.
  std::set<std::string> inside_;
  int inside = 0;              // their number, for the state dump
  bool reached_ = false;       // the target was reached once; the finish stays on
  bool doneBefore_ = false;    // the finish was on from the start (done on an earlier visit)
  bool frameStepped_ = false;  // the first frame step has run
  std::string counterText_;    // the counter's text as last built (its buffer is reused)
};

}  // namespace furrow
