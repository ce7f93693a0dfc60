#pragma once
// The tractor's own mechanisms, each a group of Tractor_01's fields: the engine's sound and
// switch, the front axle's moving parts, the rear and the front lift, the loader's arm and plate,
// and the two dashboard needles the engine switch swings. Each lists its fields under the names the
// tractor's scenes use, in the places of the tractor's field list where they have always been, and
// builds its joint views in one place. The steps that drive them stay with the tractor
// (TractorDrive.cpp, TractorLoader.cpp), which also knows the keys, the control mode and the engine
// pitch.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/TwoPositionJoint.h"

namespace furrow {

// The engine's sound: a loop whose pitch glides with the throttle, and a sound each for starting
// and stopping.
struct EngineSound {
  AudioSource* audioSourceCar = nullptr;  // its own clip is the engine loop
  AudioClip* start_DV = nullptr;          // played once when the engine starts
  AudioClip* stop_DV = nullptr;           // played once when the engine stops
  float startPitch = 1;                   // the loop's pitch at start (1 = as recorded)
  float minPitch = 1;                     // pitch at idle, glided to when the throttle is released
  float maxPitch = 1;                     // pitch under throttle, glided to while it is held
  float pitchUP = 1;                      // pitch while the loader's arm or plate moves

  template <class V>
  void fields(V& v) {
    v("audioSourceCar", audioSourceCar);
    v("start_DV", start_DV);
    v("stop_DV", stop_DV);
    v("startPitch", startPitch);
    v("minPitch", minPitch);
    v("maxPitch", maxPitch);
    v("pitchUP", pitchUP);
  }
};

// The engine switch: its key, the flags the start and stop sequence runs by, and the image shown
// while the engine runs. Flags whose true value reads "off" keep the game's names.
struct EngineSwitch {
  Key startTractor = Key::None;  // the engine key: starts and stops the engine
  bool startT = true;            // true: engine off as far as the controls are concerned
  bool STT = true;               // true: the next switch starts the engine
  bool IE_TractorStart = true;   // true while the engine is stopped
  bool IE_TractorStop = false;   // true while the engine runs
  Image* startDV = nullptr;      // shown while the engine runs

  template <class V>
  void fields(V& v) {
    v("startTractor", startTractor);
    v("startT", startT);
    v("STT", STT);
    v("IE_TractorStart", IE_TractorStart);
    v("IE_TractorStop", IE_TractorStop);
    v("startDV", startDV);
  }
};

// The front axle: each suspension part sits on its wheel's suspension point, and each steering
// part turns about the vertical toward its wheel's look point.
struct FrontAxle {
  Node* wheelFL_Suspension = nullptr;  // the left front wheel's point the suspension follows
  Node* wheelFR_Suspension = nullptr;  // the right front wheel's point the suspension follows
  Node* suspensionFL = nullptr;        // left suspension part, moved onto wheelFL_Suspension
  Node* suspensionFR = nullptr;        // right suspension part, moved onto wheelFR_Suspension
  Node* wheelLook_FL = nullptr;        // the point the left steering part faces
  Node* wheelLook_FR = nullptr;        // the point the right steering part faces
  Node* susLook_FL = nullptr;          // left steering part
  Node* susLook_FR = nullptr;          // right steering part
  float trunSpeed = 20;     // per second: a steering part covers trunSpeed x frame time of its turn
  Vec3 wheelTran{0, 0, 0};  // run-time: the last steering part's look offset, m, level
  Quat lastPos = identityQuat();  // run-time: the last steering part's target rotation (world)
  Ram ram;                        // the axle's ram (pisA_Suspension, pisB_Suspension)

  template <class V>
  void fields(V& v) {
    v("wheelFL_Suspension", wheelFL_Suspension);
    v("wheelFR_Suspension", wheelFR_Suspension);
    v("suspensionFL", suspensionFL);
    v("suspensionFR", suspensionFR);
    v("wheelLook_FL", wheelLook_FL);
    v("wheelLook_FR", wheelLook_FR);
    v("susLook_FL", susLook_FL);
    v("susLook_FR", susLook_FR);
    v("trunSpeed", trunSpeed);
    v("wheelTran", wheelTran, kState);
    v("lastPos", lastPos, kState);
    ram.fields(v, "pisA_Suspension", "pisB_Suspension");
  }
};

// The rear lift: the lower links and the top link, two two-position joints on one position
// flag, with the lift's ram.
struct RearLift {
  Node* my_object = nullptr;         // the lower links
  Node* my_object2 = nullptr;        // the top link
  float angelFB_A = 0;               // degrees the lower links swing
  float angelFB_B = 0;               // degrees the top link swings
  float smooth = kDefaultSmoothing;  // glide rate of both (see TwoPositionJoint::smoothing)
  Quat tRotation = identityQuat();   // run-time: where the lower links glide to
  Quat tRotation2 = identityQuat();  // run-time: where the top link glides to
  bool b = true;                     // true: the lift is down and the next toggle raises it
  Ram ram;                           // the lift's ram (lpisA_LiftBack, lpisB_LiftBack)

  TwoPositionJoint lowerLinks() {
    return {.node = my_object,
            .target = tRotation,
            .swingAngle = angelFB_A,
            .axis = kSwingAxisLift,
            .smoothing = smooth};
  }
  TwoPositionJoint topLink() {
    return {.node = my_object2,
            .target = tRotation2,
            .swingAngle = angelFB_B,
            .axis = kSwingAxisLift,
            .smoothing = smooth};
  }
  void start() {
    lowerLinks().start();
    topLink().start();
  }
  // Toggles the lift while `allowed` holds (rear control mode).
  void toggle(bool allowed) { toggleIf(allowed, b, {lowerLinks(), topLink()}); }
  void glide(float frameTime) {
    lowerLinks().glide(frameTime);
    topLink().glide(frameTime);
  }

  template <class V>
  void fields(V& v) {
    v("my_object", my_object);
    v("my_object2", my_object2);
    v("angelFB_A", angelFB_A);
    v("angelFB_B", angelFB_B);
    v("smooth", smooth);
    v("tRotation", tRotation, kState);
    v("tRotation2", tRotation2, kState);
    v("b", b);
    ram.fields(v, "lpisA_LiftBack", "lpisB_LiftBack");
  }
};

// The front lift: one two-position joint with its ram.
struct FrontLift {
  Node* my_object_For = nullptr;         // the front lift's arm
  float angelFB_For = 0;                 // degrees the arm swings
  float smooth_For = kDefaultSmoothing;  // glide rate (see TwoPositionJoint::smoothing)
  Quat tRotation_For = identityQuat();   // run-time: where the arm glides to
  bool a_For = true;                     // true: the lift is down and the next toggle raises it
  Ram ram;                               // the lift's ram (LipisA, LipisB)

  TwoPositionJoint arm() {
    return {.node = my_object_For,
            .target = tRotation_For,
            .swingAngle = angelFB_For,
            .axis = kSwingAxisLift,
            .smoothing = smooth_For};
  }
  // Toggles the lift while `allowed` holds (front control mode).
  void toggle(bool allowed) { toggleIf(allowed, a_For, {arm()}); }

  template <class V>
  void fields(V& v) {
    v("my_object_For", my_object_For);
    v("angelFB_For", angelFB_For);
    v("smooth_For", smooth_For);
    v("tRotation_For", tRotation_For, kState);
    v("a_For", a_For);
    ram.fields(v, "LipisA", "LipisB");
  }
};

// The loader's arm and plate: each turned about its local x while its select key and a
// direction key are held; a move that would leave the limits is refused whole. The "forward"
// keys turn forward and down (the angle grows), the "back" keys raise.
struct LoaderArm {
  Node* arm = nullptr;      // the loader arm
  Node* plate = nullptr;    // the tool plate at the arm's end
  Vec3 armRot{0, 0, 0};     // run-time: the arm's local Euler angles, degrees
  Vec3 plateRot{0, 0, 0};   // run-time: the plate's local Euler angles, degrees
  float armSpeed = 0;       // degrees per second
  float plateSpeed = 0;     // degrees per second
  float minArmAngle = 0;    // degrees; limits authored the wrong way round are exchanged
  float maxArmAngle = 0;    // degrees
  float minPlateAngle = 0;  // degrees
  float maxPlateAngle = 0;  // degrees
  Key KeyAB1 = Key::None;   // the arm's select key
  Key KeyFOR1 = Key::None;  // the arm forward and down
  Key KeyBAK1 = Key::None;  // the arm back and up
  Key KeyAB2 = Key::None;   // the plate's select key
  Key KeyFOR2 = Key::None;  // the plate forward and down
  Key KeyBAK2 = Key::None;  // the plate back and up
  Ram armRam;               // LoaderpisA, LoaderpisB
  Ram plateRam;             // LoaderpisA_1, LoaderpisB_1

  // The angles start from the nodes' as the scene authored them.
  void start() {
    if (arm) armRot = arm->localEulerAngles();
    if (plate) plateRot = plate->localEulerAngles();
  }

  // The arm's and plate's fields, in the tractor's order: the state sits between the nodes and
  // the settings.
  template <class V>
  void fields(V& v) {
    v("arm", arm);
    v("plate", plate);
    v("armRot", armRot, kState);
    v("plateRot", plateRot, kState);
    v("armSpeed", armSpeed);
    v("plateSpeed", plateSpeed);
    v("minArmAngle", minArmAngle);
    v("maxArmAngle", maxArmAngle);
    v("minPlateAngle", minPlateAngle);
    v("maxPlateAngle", maxPlateAngle);
    v("KeyAB1", KeyAB1);
    v("KeyFOR1", KeyFOR1);
    v("KeyBAK1", KeyBAK1);
    v("KeyAB2", KeyAB2);
    v("KeyFOR2", KeyFOR2);
    v("KeyBAK2", KeyBAK2);
    armRam.fields(v, "LoaderpisA", "LoaderpisB");
    plateRam.fields(v, "LoaderpisA_1", "LoaderpisB_1");
  }
};

// The two dashboard needles: on-screen images swung out when the engine starts and back when
// it stops, gliding there like any two-position joint (about the screen's normal).
struct GaugeNeedles {
  Image* Strelca_A = nullptr;            // first needle
  Image* Strelca_B = nullptr;            // second needle
  float angle_S_3 = 0;                   // degrees the first needle swings
  float angle_S_4 = 0;                   // degrees the second needle swings
  float smooth_S_3 = kDefaultSmoothing;  // glide rate of both needles
  Quat strelca_A_rot = identityQuat();   // run-time: where the first needle glides to
  Quat strelca_B_rot = identityQuat();   // run-time: where the second needle glides to

  TwoPositionJoint needleA() {
    return {.node = Strelca_A ? &Strelca_A->node() : nullptr,
            .target = strelca_A_rot,
            .swingAngle = angle_S_3,
            .axis = kSwingAxisNeedle,
            .smoothing = smooth_S_3};
  }
  TwoPositionJoint needleB() {
    return {.node = Strelca_B ? &Strelca_B->node() : nullptr,
            .target = strelca_B_rot,
            .swingAngle = angle_S_4,
            .axis = kSwingAxisNeedle,
            .smoothing = smooth_S_3};
  }
  void start() {
    needleA().start();
    needleB().start();
  }
  void swingOut() {
    needleA().swingOut();
    needleB().swingOut();
  }
  void swingBack() {
    needleA().swingBack();
    needleB().swingBack();
  }
  void glide(float frameTime) {
    needleA().glide(frameTime);
    needleB().glide(frameTime);
  }

  template <class V>
  void fields(V& v) {
    v("Strelca_A", Strelca_A);
    v("Strelca_B", Strelca_B);
    v("angle_S_3", angle_S_3);
    v("angle_S_4", angle_S_4);
    v("smooth_S_3", smooth_S_3);
    v("strelca_A_rot", strelca_A_rot, kState);
    v("strelca_B_rot", strelca_B_rot, kState);
  }
};

}  // namespace furrow
