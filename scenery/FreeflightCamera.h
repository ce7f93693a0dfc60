#pragma once
// A camera that flies through the scene: the right mouse button held turns it (pointer axes), the
// driving axes move it along its own forward and right, LeftShift flies fast, and Keypad8 and
// Keypad5 change the normal speed in steps of 2. It works in the physics step, so a key press
// counts once for every physics step of the frame it went down in.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class FreeflightCamera : public Component {
 public:
  static constexpr const char* kTypeName = "FreeflightCamera";
  static constexpr float kSpeedStep = 2;       // units per second a speed key adds or takes
  static constexpr float kPitchLimit = 89.5f;  // never quite straight up or down

  float speedNormal = 10;       // units per second, never below 0
  float speedFast = 50;         // units per second while LeftShift is held
  float mouseSensitivityX = 5;  // degrees of yaw per unit of "Mouse X"
  float mouseSensitivityY = 5;  // degrees of pitch per unit of "Mouse Y"

  void start() override;
  void physicsStep() override;

  float pitch() const { return rotY; }

  template <class V>
  void fields(V& v) {
    v("speedNormal", speedNormal);
    v("speedFast", speedFast);
    v("mouseSensitivityX", mouseSensitivityX);
    v("mouseSensitivityY", mouseSensitivityY);
    v("rotY", rotY, kState);
  }

 private:
  void changeSpeed();
  void look();
  void fly(float dt);

  float rotY = 0;  // pitch in degrees, positive looking up; the scene's own pitch is not read
};

}  // namespace furrow
