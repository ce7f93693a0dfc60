#pragma once
// Tractor_01: the player's tractor. It owns everything the player does with the machine: the
// engine switch and its timed sequence, throttle, steering and brakes on the wheel colliders,
// the visible wheels and the front axle, the engine sound, the rear lift, front lift, loader arm
// and plate and the fork tilt, fitting the front implements, picking up loader tools, and
// showing the backhoe and the trailers.
//
// The component sits on the tractor's body node (the node with the RigidBody `rg`), so that the
// body's collisions reach it. Its work is split by concern over TractorDrive.cpp,
// TractorEngine.cpp, TractorLoader.cpp and TractorImplements.cpp; Tractor_01.cpp holds the start
// step and the order of the frame, physics and late steps.
//
// "Shown" and "hidden" for an on-screen image mean its node's active flag, like every other
// object the tractor shows and hides. Flags whose true value reads "not yet" or "off" keep the
// game's names (startT true = engine off for the controls, trailer_1CON true = trailer 1 not
// shown, ...). Nothing in the steps allocates: the wheel records are built once at start.

#include <vector>

#include "implements/LoaderBack.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Key.h"
#include "platform/input/PhysicsKeyLatch.h"
#include "platform/loop/Sequence.h"
#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "tractor/TractorParts.h"
#include "tractor/hydraulics/KeyedJoint.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

// One wheel as the controller drives it: the visible node, its physics wheel, where the node was
// authored, and its spin angle.
struct WheelData {
  Node* wheelTransform = nullptr;  // the visible wheel; none: only the collider drives
  WheelCollider* col = nullptr;    // the physics wheel
  Vec3 wheelStartPos{0, 0, 0};     // the visible wheel's authored local position, m
  float rotation = 0;              // spin angle, degrees in [0, 360)

  template <class V>
  void fields(V& v) {
    v("wheelTransform", wheelTransform, kOptional);
    v("col", col, kOptional);
    v("wheelStartPos", wheelStartPos);
    v("rotation", rotation);
  }
};

// A loader tool: lying loose, or hanging on the loader as part of the tractor's body.
struct LoaderTool {
  Node* node = nullptr;   // the tool
  bool loose = true;      // true: lying loose, a body of its own
  bool touching = false;  // true: the loader touches it, so the tool key picks it up
};

// A trailer the implement panel shows behind the tractor, where it was authored relative to the
// body, wherever the tractor is now.
struct TrailerSlot {
  Node* node = nullptr;     // the trailer
  bool notShown = true;     // true: the trailer is not shown
  Image* button = nullptr;  // its button on the implement panel
  // Remembered at start: where it stands behind the body.
  Vec3 position{0, 0, 0};          // in the body's frame, m
  Quat rotation = identityQuat();  // relative to the body's
  bool known = false;              // false: the scene has no such trailer
};

class Tractor_01 : public Component {
 public:
  static constexpr const char* kTypeName = "Tractor_01";
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  // The brake is a fixed key, shared with the trailers' own brakes.
  static constexpr Key kBrakeKey = Key::LeftShift;
  // Drive power and steering while the engine runs, and with the power boost.
  static constexpr float kRunningAccel = 980;   // N·m per rear wheel at full throttle
  static constexpr float kBoostedAccel = 1960;  // N·m per rear wheel with the boost on
  static constexpr float kRunningSteer = 30;    // degrees of front-wheel steer at full lock
  // The engine sequence polls while the engine is off, and less often while it runs.
  static constexpr float kStartPoll = 0.8f;  // s between polls while the engine is off
  static constexpr float kStopPoll = 2.7f;   // s between polls while it runs
  // Engine pitch glides: up under throttle, down almost twice as fast when it is released.
  static constexpr float kPitchRiseRate = 0.8f;  // per second: share of the way to maxPitch
  static constexpr float kPitchFallRate = 1.5f;  // per second: share of the way to minPitch
  // Masses the loader tools get when they are put down.
  static constexpr float kBucketMass = 110;        // kg
  static constexpr float kForkliftForksMass = 90;  // kg
  static constexpr float kForksMass = 120;         // kg

  // --- Body, wheels and drive ---
  RigidBody* rg = nullptr;  // the tractor's body
  Node* COM = nullptr;  // centre-of-mass marker: its local position becomes the body's, at start
  std::vector<WheelCollider*> WColForward;  // steered, never driven or braked
  std::vector<WheelCollider*> WColBack;     // driven and braked
  std::vector<Node*> wheelsF;               // visible front wheels, index-matched
  std::vector<Node*> wheelsB;               // visible rear wheels, index-matched
  float wheelOffset = 0.1f;  // m a visible front wheel hangs below its authored place when airborne
  float wheelRadius = 0.13f;  // m a visible front wheel's centre is kept above its ground contact
  float maxSteer = 30;  // degrees of front-wheel steer at full steering (0 while the engine is off)
  float maxAccel = 25;  // N·m of motor torque per rear wheel at full throttle (0 while off)
  float maxBrake = 50;  // N·m of brake torque per rear wheel while the brake key is held
  float BraceTra = 0;   // the body's linear drag while the brake is held, per second
  float BraceTraUp = 0;            // the body's linear drag after the brake is released, per second
  Key Power_increase = Key::None;  // the power boost key
  bool Power_increaseBool = true;  // true: the boost is off
  Image* Power_increase_IM = nullptr;  // shown while the boost is on
  Image* Brake_Tractor = nullptr;      // shown while the brake is held
  RigidBody* Lable = nullptr;          // a loose object carried kinematic while the tractor moves

  FrontAxle axle;  // the front axle's moving parts and its ram

  // --- Engine and sound ---
  EngineSound engineSound;    // the engine loop, its pitches, and the start and stop sounds
  EngineSwitch engineSwitch;  // the engine key, the engine's state and the running image
  GaugeNeedles needles;       // the dashboard needles the engine switch swings

  // --- Rear lift, front lift, loader, fork tilt ---
  Key key_Lift = Key::None;  // the lift key: the rear lift in rear mode, the front lift in front
  RearLift rearLift;         // the lower links and top link at the rear, and their ram
  FrontLift frontLift;       // the front lift's arm and its ram
  LoaderArm loaderArm;       // the loader's arm and plate, their keys and rams
  KeyedJoint forkTilt;       // the tilt joint of the forks for the loader, and its keys
  bool Arrow_RotC = false;   // true while the forks for the loader sit on the loader

  // --- Implements and control mode ---
  bool c = true;                     // control mode: true = rear, false = front
  Key keyCapture = Key::None;        // the control-mode key
  bool keyCap_p = true;              // true: the next keyCapture press hands control to the rear
  Node* Loader = nullptr;            // the loader, shown while fitted
  Node* DetalLoader = nullptr;       // what stands in the loader's place while it is not fitted
  bool Loader_ON = true;             // true: the loader is not fitted
  Node* LiftFor = nullptr;           // the front lift, shown while fitted
  Node* Detali_LiftFor = nullptr;    // what stands in the front lift's or shovel's place
  bool Lift_ON = true;               // true: the front lift is not fitted
  Node* Shovel_obj = nullptr;        // the shovel, shown while fitted
  bool Shovel_pro = true;            // true: the shovel is not fitted
  LoaderBack* LodBack = nullptr;     // the backhoe, worked in rear mode
  Image* Loader_Back = nullptr;      // shown: the loader is fitted, under front control
  Image* Back_Loader = nullptr;      // shown: the loader is fitted, control handed to the rear
  Image* For_Back_Lift = nullptr;    // shown: front lift or shovel fitted, under front control
  Image* Back_For_Lift = nullptr;    // shown: front lift or shovel fitted, control at the rear
  Image* Back_Capture = nullptr;     // shown while nothing is fitted at the front
  Key KeyAttachCapture = Key::None;  // the loader-tool key: picks up or puts down
  LoaderTool bucket;                 // Bucket_Loader, BucketLoader_pro, Naves_A
  LoaderTool forkliftForks;          // Forklift_Forks, ForkliftForks_pro, Naves_B
  LoaderTool loaderForks;  // Forks_for_loader, Forks_pro, Naves_C: the forks with a tilt joint
  Node* PointLoaderEnter = nullptr;   // where a picked-up tool hangs on the loader
  Node* PointLoaderExit = nullptr;    // where a tool put down is left
  Image* OnTriggerLoader = nullptr;   // shown while a touched tool can be picked up
  Node* Loader_Back_B = nullptr;      // the backhoe, shown by LoaderBack_B
  Node* Detali_Lift_Back0 = nullptr;  // what stands in the backhoe's place, first part
  Node* Detali_Lift_Back1 = nullptr;  // second part
  Node* Detali_Lift_Back2 = nullptr;  // third part
  bool Load_A = true;                 // true: the backhoe is not shown
  // Trailer_N, trailer_NCON and Trailer_NIm of trailers 1 to 4 (the shipped tractor's: the
  // multi-function implement, two tipping trailers and the plain trailer).
  TrailerSlot trailers[4];
  bool Trailer_ABC = true;          // true: no trailer is shown
  Image* KeyButtonON = nullptr;     // implement panel: the panel's own button
  Image* LoaderButton = nullptr;    // implement panel: fit the loader
  Image* LiftFor_Botton = nullptr;  // implement panel: fit the front lift
  Image* Shovel_Im = nullptr;       // implement panel: fit the shovel
  Image* Loader_Back_2 = nullptr;   // implement panel: show the backhoe
  bool BottonControl = true;        // true: the implement panel is hidden

  void start() override;
  void frameStep() override;
  void physicsStep() override;
  void lateStep() override;
  void onCollisionEnter(const Contact& contact) override;
  void onCollisionExit(const Contact& contact) override;

  // Public operations, reachable from on-screen buttons and scripts.
  void StartStop_Tractor();
  void Pow_increase();
  void LiftBackControl();
  void LiftForwordControl();
  void Arrow_Rot();
  void BucketLoader();
  void ForkliftForksLoader();
  void Forks();
  void LoaderCap();
  void LiftForBack();
  void ShovelOn();
  void PanelONCapture();
  void LoaderBack_B();
  void OnTrailer_1();
  void OnTrailer_2();
  void OnTrailer_3();
  void OnTrailer_4();

  // Read-only views for tests and the cockpit.
  const std::vector<WheelData>& frontWheels() const { return wheels; }
  const std::vector<WheelData>& rearWheels() const { return wheelsBack; }
  float throttle() const { return starSCar; }
  Vec3 armAngles() const { return loaderArm.armRot; }
  Vec3 plateAngles() const { return loaderArm.plateRot; }
  Vec3 forkTiltAngles() const { return forkTilt.myRotation; }

  template <class V>
  void fields(V& v);

 private:
  // Start step pieces.
  static WheelData SetupWheels(Node* wheel, WheelCollider* col);
  static WheelData SetupWheelsBack(Node* wheelBack, WheelCollider* colBack);
  void buildWheelRecords();
  void rememberTrailerPlaces();

  // Drive (TractorDrive.cpp).
  void CarMove(float accel, float steer);
  void UpdateWheels();
  void SoundCar();
  void frontAxle();
  void lableSwitch();
  void powerKey();
  void showGauges();

  // Engine (TractorEngine.cpp).
  void engineKey();
  Sequence startTractorDV();

  // Hydraulics (TractorLoader.cpp).
  void liftKey();
  void loaderArmKeys();
  void loaderPlateKeys();
  void pitchReset();
  void forkTiltKeys();
  void aimAxleAndRearLift();
  void glideLiftsAndNeedles();
  void aimFrontRams();
  void writeLoader();
  void setPitch(float pitch);

  // Implements (TractorImplements.cpp).
  void controlModeKey();
  void toolKey();
  void toggleTool(LoaderTool& tool, float mass);
  void showTrailer(TrailerSlot& trailer);
  void setShovelControl(bool on);
  void setBackhoe(bool on);

  std::vector<WheelData> wheels;      // one per front wheel
  std::vector<WheelData> wheelsBack;  // one per rear wheel
  float starSCar = 0;                 // throttle of the last physics step, -1..1

  PhysicsKeyLatch brakeReleaseLatch;  // the brake key going up, for exactly one physics step
  PhysicsKeyLatch toolKeyLatch;       // the loader-tool key going down, likewise
};

// Every setting and run-time value in the order of the data model, then the public operations.
template <class V>
void Tractor_01::fields(V& v) {
  // Body, wheels and drive.
  v("rg", rg);
  v("COM", COM);
  v("WColForward", WColForward);
  v("WColBack", WColBack);
  v("wheelsF", wheelsF);
  v("wheelsB", wheelsB);
  v("wheelOffset", wheelOffset);
  v("wheelRadius", wheelRadius);
  v("maxSteer", maxSteer);
  v("maxAccel", maxAccel);
  v("maxBrake", maxBrake);
  v("BraceTra", BraceTra);
  v("BraceTraUp", BraceTraUp);
  v("Power_increase", Power_increase);
  v("Power_increaseBool", Power_increaseBool);
  v("Power_increase_IM", Power_increase_IM);
  v("Brake_Tractor", Brake_Tractor);
  v("Lable", Lable);
  v("wheels", wheels, kState);
  v("wheelsBack", wheelsBack, kState);
  v("starSCar", starSCar, kState);
  // Front axle.
  axle.fields(v);
  // Engine and sound.
  engineSound.fields(v);
  engineSwitch.fields(v);
  needles.fields(v);
  // Rear lift, front lift, loader, fork tilt.
  v("key_Lift", key_Lift);
  rearLift.fields(v);
  frontLift.fields(v);
  loaderArm.fields(v);
  // The fork tilt keeps the order its scenes and dumps have always had, and its direction flag
  // stays a setting.
  v("Arrow_Rotate", forkTilt.Arrow_Rotate);
  v("myRotAxis", forkTilt.myRotAxis);
  v("Arrow_RotateSpeed", forkTilt.Arrow_RotateSpeed);
  v("minValue", forkTilt.minValue);
  v("maxValue", forkTilt.maxValue);
  v("Arrow_Rotate_keyA", forkTilt.Arrow_Rotate_keyA);
  v("Arrow_Rotate_keyB", forkTilt.Arrow_Rotate_keyB);
  v("Arrow_Rotate_keyA_B", forkTilt.Arrow_Rotate_keyA_B);
  v("myRotation", forkTilt.myRotation, kState);
  v("arronRot", forkTilt.arronRot);
  v("Arrow_RotC", Arrow_RotC);
  // Implements and control mode.
  v("c", c);
  v("keyCapture", keyCapture);
  v("keyCap_p", keyCap_p);
  v("Loader", Loader);
  v("DetalLoader", DetalLoader);
  v("Loader_ON", Loader_ON);
  v("LiftFor", LiftFor);
  v("Detali_LiftFor", Detali_LiftFor);
  v("Lift_ON", Lift_ON);
  v("Shovel_obj", Shovel_obj);
  v("Shovel_pro", Shovel_pro);
  v("LodBack", LodBack);
  v("Loader_Back", Loader_Back);
  v("Back_Loader", Back_Loader);
  v("For_Back_Lift", For_Back_Lift);
  v("Back_For_Lift", Back_For_Lift);
  v("Back_Capture", Back_Capture);
  v("KeyAttachCapture", KeyAttachCapture);
  v("Bucket_Loader", bucket.node);
  v("Forklift_Forks", forkliftForks.node);
  v("Forks_for_loader", loaderForks.node);
  v("PointLoaderEnter", PointLoaderEnter);
  v("PointLoaderExit", PointLoaderExit);
  v("BucketLoader_pro", bucket.loose);
  v("ForkliftForks_pro", forkliftForks.loose);
  v("Forks_pro", loaderForks.loose);
  v("Naves_A", bucket.touching);
  v("Naves_B", forkliftForks.touching);
  v("Naves_C", loaderForks.touching);
  v("OnTriggerLoader", OnTriggerLoader);
  v("Loader_Back_B", Loader_Back_B);
  v("Detali_Lift_Back0", Detali_Lift_Back0);
  v("Detali_Lift_Back1", Detali_Lift_Back1);
  v("Detali_Lift_Back2", Detali_Lift_Back2);
  v("Load_A", Load_A);
  v("Trailer_1", trailers[0].node);
  v("Trailer_2", trailers[1].node);
  v("Trailer_3", trailers[2].node);
  v("Trailer_4", trailers[3].node);
  v("trailer_1CON", trailers[0].notShown);
  v("trailer_2CON", trailers[1].notShown);
  v("trailer_3CON", trailers[2].notShown);
  v("trailer_4CON", trailers[3].notShown);
  v("Trailer_ABC", Trailer_ABC);
  v("KeyButtonON", KeyButtonON);
  v("LoaderButton", LoaderButton);
  v("LiftFor_Botton", LiftFor_Botton);
  v("Shovel_Im", Shovel_Im);
  v("Trailer_1Im", trailers[0].button);
  v("Trailer_2Im", trailers[1].button);
  v("Trailer_3Im", trailers[2].button);
  v("Trailer_4Im", trailers[3].button);
  v("Loader_Back_2", Loader_Back_2);
  v("BottonControl", BottonControl);
  // Latched key events waiting for the next physics step.
  v("brakeReleasePending", brakeReleaseLatch.pending, kState);
  v("toolKeyPending", toolKeyLatch.pending, kState);

  v.op("StartStop_Tractor", &Tractor_01::StartStop_Tractor);
  v.op("Pow_increase", &Tractor_01::Pow_increase);
  v.op("LiftBackControl", &Tractor_01::LiftBackControl);
  v.op("LiftForwordControl", &Tractor_01::LiftForwordControl);
  v.op("Arrow_Rot", &Tractor_01::Arrow_Rot);
  v.op("BucketLoader", &Tractor_01::BucketLoader);
  v.op("ForkliftForksLoader", &Tractor_01::ForkliftForksLoader);
  v.op("Forks", &Tractor_01::Forks);
  v.op("LoaderCap", &Tractor_01::LoaderCap);
  v.op("LiftForBack", &Tractor_01::LiftForBack);
  v.op("ShovelOn", &Tractor_01::ShovelOn);
  v.op("PanelONCapture", &Tractor_01::PanelONCapture);
  v.op("LoaderBack_B", &Tractor_01::LoaderBack_B);
  v.op("OnTrailer_1", &Tractor_01::OnTrailer_1);
  v.op("OnTrailer_2", &Tractor_01::OnTrailer_2);
  v.op("OnTrailer_3", &Tractor_01::OnTrailer_3);
  v.op("OnTrailer_4", &Tractor_01::OnTrailer_4);
}

}  // namespace furrow
