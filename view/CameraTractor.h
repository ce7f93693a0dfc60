#pragma once
// The player's orbit camera. After every frame step it sits on a sphere around its tractor and
// looks at the tractor's origin: dragging turns the view around and up and down, scrolling moves
// it nearer or farther one unit per frame, and holding Right Shift freezes the orbit. The view
// keeps its world heading when the tractor turns. Both tractors' cameras run all the time and
// follow the same input; tractor switching only switches which one renders.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;

class CameraTractor : public Component {
 public:
  static constexpr const char* kTypeName = "CameraTractor";
  static constexpr float kXSpeed = 250;  // yaw factor while the orbit is free
  static constexpr float kYSpeed = 120;  // pitch factor while the orbit is free
  // The pointer's motion turns the view, not time: a fixed factor, not the frame time.
  static constexpr float kDragFactor = 0.02f;

  Node* target_Car = nullptr;  // the node orbited; without one the camera stays put
  float distance = 6;          // units from the target; zoom has no bounds (switching resets it)

  void lateStep() override;

  // Unwraps at most one turn each way, then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  float yaw() const { return x; }
  float pitch() const { return y; }

  template <class V>
  void fields(V& v) {
    v("target_Car", target_Car, kOptional);
    v("distance", distance);
    v("x", x, kState);
    v("y", y, kState);
    v("xSpeed", xSpeed, kState);
    v("ySpeed", ySpeed, kState);
    v("yMinLi", yMinLi, kState);
    v("yMaxLi", yMaxLi, kState);
  }

 private:
  void orbit();
  void zoom();
  void freeze();

  float x = 0;             // yaw about the world up, degrees; accumulates without wrapping
  float y = 0;             // pitch, degrees: positive looks down on the target
  float xSpeed = kXSpeed;  // yaw factor now: kXSpeed, or 0 while frozen
  float ySpeed = kYSpeed;  // pitch factor now: kYSpeed, or 0 while frozen
  float yMinLi = -30;      // lowest pitch, degrees
  float yMaxLi = 85;       // highest pitch, degrees
};

}  // namespace furrow
