#pragma once
// TiltSteering: steering by turning the phone like a wheel, read from the accelerometer. Held in
// landscape, gravity lies in the screen's plane; its angle from the calibrated straight-ahead
// pose, over maxTilt, is the "Horizontal" axis. Calibrate takes the way the player holds the
// phone now as straight. On a device without an accelerometer it does nothing.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class TiltSteering : public Component {
 public:
  static constexpr const char* kTypeName = "TiltSteering";

  float maxTilt = 30;     // tilt for full lock, degrees
  float deadZone = 2;     // tilt read as straight, degrees
  float calibration = 0;  // the tilt that counts as straight, degrees

  void Calibrate();
  // The device's tilt now, degrees (positive: turned clockwise); 0 without a sensor.
  float tilt() const;
  void frameStep() override;
  void onDisable() override;

  template <class V>
  void fields(V& v) {
    v("maxTilt", maxTilt);
    v("deadZone", deadZone);
    v("calibration", calibration);
    v("steer", steer_, kState);
    v.op("Calibrate", &TiltSteering::Calibrate);
  }

 private:
  float steer_ = 0;  // -1 .. 1
  bool steering_ = false;
};

}  // namespace furrow
