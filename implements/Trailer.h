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
#include "tractor/hydraulics/KeyedJoint.h"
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

  KeyedJoint tipping;         // the tipping body's joint and its keys (A: toward maxValue)
  Node* pisA = nullptr;       // the tipping ram's half on the chassis; may be left out
  Node* pisB = nullptr;       // the tipping ram's half on the body; may be left out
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

  Vec3 bodyAngles() const { return tipping.myRotation; }
  bool lidClosed() const { return a; }
  Quat lidTarget() const { return tRotation; }

  template <class V>
  void fields(V& v) {
    gear.reflectHead(v);
    tipping.fields(v);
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
  TwoPositionJoint lid();
  // The held buttons' steps: tipping stores the direction toward minValue, lowering toward
  // maxValue, after the step, like a direction key.
  void damperac();
  void damperkapat();

  float smooth = kDefaultSmoothing;  // the lid covers smooth x 10 x frame time of the way per frame
  Quat tRotation{1, 0, 0, 0};        // where the lid glides to
  bool a = true;                     // true: the lid is closed and the next toggle opens it
  bool kal = false;                  // the tip button is held
  bool indir = false;                // the lower button is held
};

}  // namespace furrow
