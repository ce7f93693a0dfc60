#pragma once
// Hint: one line of advice on screen. Only one hint shows at a time: a hint that comes up puts
// away every other one still showing, so the newest always stands alone. The hint's Text names
// controls as {engine}, {gas} and the like (ControlNames); they read as the device the player
// drives with names them, and change when the player picks up another. A new text written to
// the Text (a lesson's next step) is named the same way.

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;

class Hint : public Component {
 public:
  static constexpr const char* kTypeName = "Hint";

  template <class V>
  void fields(V& v) {
    v("written", written_, kState);
  }

  void awake() override;
  void onEnable() override;
  void frameStep() override;

 private:
  void name();

  Text* text_ = nullptr;                       // the Text on the hint's node
  std::string written_;                        // its text with the controls' tokens
  std::string shown_;                          // what this hint last put on the Text
  InputDevice named_ = InputDevice::Keyboard;  // the device the text names now
  bool namedOnce_ = false;                     // the text was named at all
};

}  // namespace furrow
