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
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/KeyedJoint.h"
#include "tractor/hydraulics/RotAxis.h"
#include "tractor/hydraulics/TwoPositionJoint.h"

namespace furrow {

class Node;

// The lid: a two-position joint toggled by its key, or opened and closed by two buttons.
struct TrailerLid {
  Key key = Key::None;               // the lid key
  float angelFB = 0;                 // degrees the lid swings
  float smooth = kDefaultSmoothing;  // run-time: glide rate (see TwoPositionJoint::smoothing)
  Quat tRotation = identityQuat();   // run-time: where the lid glides to
  bool a = true;                     // run-time: true = closed, the next toggle opens it
  Node* my_object = nullptr;         // the lid

  TwoPositionJoint joint() {
    return {.node = my_object,
            .target = tRotation,
            .swingAngle = angelFB,
            .axis = kSwingAxisLift,
            .smoothing = smooth};
  }

  template <class V>
  void fields(V& v) {
    v("key", key);
    v("angelFB", angelFB);
    v("smooth", smooth, kState);
    v("tRotation", tRotation, kState);
    v("a", a, kState);
    v("my_object", my_object);
  }
};

class Trailer : public Component {
 public:
  static constexpr const char* kTypeName = "Trailer";
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  RunningGear gear;  // rbT, centerOffMass, wheelTransform, wheelCollider, BraceT, rotationValues

  KeyedJoint tipping;  // the tipping body's joint and its keys (A: toward maxValue)
  Ram ram;             // the tipping ram: pisA on the chassis, pisB on the body
  TrailerLid lid;      // the lid, its key and its position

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
  bool lidClosed() const { return lid.a; }
  Quat lidTarget() const { return lid.tRotation; }

  template <class V>
  void fields(V& v) {
    gear.reflectHead(v);
    tipping.fields(v);
    ram.fields(v, "pisA", "pisB");
    lid.fields(v);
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
  // The held buttons' steps: tipping stores the direction toward minValue, lowering toward
  // maxValue, after the step, like a direction key.
  void damperac();
  void damperkapat();

  bool kal = false;    // the tip button is held
  bool indir = false;  // the lower button is held
};

}  // namespace furrow
