#pragma once
// TouchControls: the on-screen driving controls of a phone (assets/prefabs/touch_controls.json),
// on the root of their canvas. It keeps the set in step with the player's settings: the
// steering preset picks the left/right buttons, the wheel or tilt (tilt only where the device
// has an accelerometer; elsewhere the wheel), and the left-handed layout mirrors every control
// across the screen. While the player uses a gamepad the controls hide; a touch brings them back.
// The hand-over button (Tab) shows only in a scene with two tractors to hand over between.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class TouchControls : public Component {
 public:
  static constexpr const char* kTypeName = "TouchControls";

  Node* controls = nullptr;       // everything that hides while a gamepad is in use
  Node* steerButtons = nullptr;   // the left / right buttons
  Node* steeringWheel = nullptr;  // the wheel
  Node* tilt = nullptr;           // tilt steering and its calibrate button
  Node* handOver = nullptr;       // the button that hands over to the other tractor

  void start() override;
  void frameStep() override;

  template <class V>
  void fields(V& v) {
    v("controls", controls);
    v("steerButtons", steerButtons);
    v("steeringWheel", steeringWheel);
    v("tilt", tilt);
    v("handOver", handOver, kOptional);
    v("mirrored", mirrored_, kState);
  }

 private:
  void applySettings();
  void mirror();

  uint64_t seen_ = 0;      // the settings' revision last applied
  bool mirrored_ = false;  // laid out for the left hand
};

}  // namespace furrow
