#pragma once
// CountDown: the level's time limit. Each frame it takes the frame's game time off timeLeft and
// shows "Time:<whole seconds>"; the first frame that takes it below zero freezes the game (time
// scale 0) and shows the failure panel. Frozen, the frame time is 0, so the failure does not
// repeat until something restarts time.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class CountDown : public Component {
 public:
  static constexpr const char* kTypeName = "CountDown";

  float timeLeft = 60;        // seconds left; counts down
  Text* text = nullptr;       // shows the time left
  Node* Basarisiz = nullptr;  // the failure panel

  template <class V>
  void fields(V& v) {
    v("timeLeft", timeLeft);
    v("text", text);
    v("Basarisiz", Basarisiz);
    v.op("zamanduzelt", &CountDown::zamanduzelt);
  }

  void frameStep() override;
  // Back to normal speed (a resume button of the failure or pause panel).
  void zamanduzelt();

  // "Time:" and the seconds rounded to the nearest whole number, halves to the even one.
  static std::string label(float seconds);
};

}  // namespace furrow
