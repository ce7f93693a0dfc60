#pragma once
// The tipping trailer. On top of its running gear it has
// - the tipping body, a clamped joint the player works with a direction key and the body's
//   select key, or with two on-screen buttons that act while they are held (tip and lower);
// - the lid, a two-position joint that the lid key toggles and two buttons open and close;
// - the tipping ram, kept aimed after the body has moved.
// Each tractor tows two of these; tractor switching turns the components of one tractor's pair
// on and the other's off. The button flags are not cleared while the component is off, so a
// button still marked held moves the body again once the component is back on.

#include "implements/RunningGear.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/ClampedJoint.h"
#include "tractor/hydraulics/RotAxis.h"
#include "tractor/hydraulics/TwoPositionJoint.h"

namespace furrow {

class Node;

class Trailer : public Component {
 public:
  static constexpr const char* kTypeName = "Trailer";
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  RunningGear gear;  // rbT, centerOffMass, wheelTransform, wheelCollider, BraceT, rotationValues

  Node* Arrow_Rotate = nullptr;         // the tipping body
  float minValue = 0;                   // degrees
  float maxValue = 0;                   // degrees
  float Arrow_RotateSpeed = 0;          // degrees per second
  Key Arrow_Rotate_keyA = Key::None;    // direction key A: toward maxValue
  Key Arrow_Rotate_keyA_B = Key::None;  // the body's select key
  Key Arrow_Rotate_keyB = Key::None;    // direction key B: toward minValue
  RotAxis myRotAxis = XAxis;
  Node* pisA = nullptr;  // the tipping ram's two halves; either may be left out
  Node* pisB = nullptr;
  Key key = Key::None;        // the lid key
  float angelFB = 0;          // degrees the lid swings
  Node* my_object = nullptr;  // the lid

  void start() override;
  void frameStep() override;
  void physicsStep() override;
  void lateStep() override;

  // On-screen buttons: tip and lower act while held; the lid opens and closes.
  void damperacbuton() { kal = true; }
  void damperacbutondur() { kal = false; }
  void damperkapatbuton() { indir = true; }
  void damperkapatbutondur() { indir = false; }
  void kapakac();
  void kapakkapat();

  // One frame's step of the body in the direction it holds now.
  void Arrow_Rot();
  // Places and spins the wheel nodes for this frame.
  void WheelTrailer();

  Vec3 bodyAngles() const { return myRotation; }
  bool lidClosed() const { return a; }
  Quat lidTarget() const { return tRotation; }

  template <class V>
  void fields(V& v) {
    gear.reflectHead(v);
    v("Arrow_Rotate", Arrow_Rotate);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("Arrow_RotateSpeed", Arrow_RotateSpeed);
    v("myRotation", myRotation, kState);
    v("Arrow_Rotate_keyA", Arrow_Rotate_keyA);
    v("Arrow_Rotate_keyA_B", Arrow_Rotate_keyA_B);
    v("Arrow_Rotate_keyB", Arrow_Rotate_keyB);
    v("myRotAxis", myRotAxis);
    v("arronRot", arronRot, kState);
    v("pisA", pisA, kOptional);
    v("pisB", pisB, kOptional);
    v("key", key);
    v("angelFB", angelFB);
    v("smooth", smooth, kState);
    v("tRotation", tRotation, kState);
    v("a", a, kState);
    v("my_object", my_object);
    gear.reflectTail(v);
    v("kal", kal, kState);
    v("indir", indir, kState);
    v.op("damperacbuton", &Trailer::damperacbuton);
    v.op("damperacbutondur", &Trailer::damperacbutondur);
    v.op("damperkapatbuton", &Trailer::damperkapatbuton);
    v.op("damperkapatbutondur", &Trailer::damperkapatbutondur);
    v.op("kapakac", &Trailer::kapakac);
    v.op("kapakkapat", &Trailer::kapakkapat);
    v.op("Arrow_Rot", &Trailer::Arrow_Rot);
    v.op("WheelTrailer", &Trailer::WheelTrailer);
  }

 private:
  ClampedJoint body();
  TwoPositionJoint lid();
  // The held buttons' steps: tipping stores the direction toward minValue, lowering toward
  // maxValue, after the step, like a direction key.
  void damperac();
  void damperkapat();

  Vec3 myRotation{0, 0, 0};  // the body's Euler angles; only the chosen axis changes
  bool arronRot = true;      // true: the next step makes the angle grow
  float smooth = kDefaultSmoothing;
  Quat tRotation{1, 0, 0, 0};  // where the lid glides to
  bool a = true;               // true: the lid is closed and the next toggle opens it
  bool kal = false;            // the tip button is held
  bool indir = false;          // the lower button is held
};

}  // namespace furrow
