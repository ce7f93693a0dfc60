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
#include "tractor/hydraulics/ClampedJoint.h"
#include "tractor/hydraulics/KeyedJoint.h"
#include "tractor/hydraulics/RotAxis.h"
#include "tractor/hydraulics/TwoPositionJoint.h"

namespace furrow {

class Node;

// One wheel as the controller drives it: the visible node, its physics wheel, where the node was
// authored, and its spin angle.
struct WheelData {
  Node* wheelTransform = nullptr;
  WheelCollider* col = nullptr;
  Vec3 wheelStartPos{0, 0, 0};
  float rotation = 0;  // degrees in [0, 360)

  template <class V>
  void fields(V& v) {
    v("wheelTransform", wheelTransform, kOptional);
    v("col", col, kOptional);
    v("wheelStartPos", wheelStartPos);
    v("rotation", rotation);
  }
};

class Tractor_01 : public Component {
 public:
  static constexpr const char* kTypeName = "Tractor_01";
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  // The brake is a fixed key, shared with the trailers' own brakes.
  static constexpr Key kBrakeKey = Key::LeftShift;
  // Drive power and steering while the engine runs, and with the power boost.
  static constexpr float kRunningAccel = 980;
  static constexpr float kBoostedAccel = 1960;
  static constexpr float kRunningSteer = 30;
  // The engine sequence polls every 0.8 s while the engine is off, every 2.7 s while it runs.
  static constexpr float kStartPoll = 0.8f;
  static constexpr float kStopPoll = 2.7f;
  // Engine pitch glides: up under throttle, down almost twice as fast when it is released.
  static constexpr float kPitchRiseRate = 0.8f;
  static constexpr float kPitchFallRate = 1.5f;
  // Masses the loader tools get when they are put down.
  static constexpr float kBucketMass = 110;
  static constexpr float kForkliftForksMass = 90;
  static constexpr float kForksMass = 120;

  // --- Body, wheels and drive ---
  RigidBody* rg = nullptr;
  Node* COM = nullptr;
  std::vector<WheelCollider*> WColForward;  // steered, never driven or braked
  std::vector<WheelCollider*> WColBack;     // driven and braked
  std::vector<Node*> wheelsF;               // visible front wheels, index-matched
  std::vector<Node*> wheelsB;               // visible rear wheels, index-matched
  float wheelOffset = 0.1f;
  float wheelRadius = 0.13f;
  float maxSteer = 30;
  float maxAccel = 25;
  float maxBrake = 50;
  float BraceTra = 0;    // body drag while the brake is held
  float BraceTraUp = 0;  // body drag after the brake is released
  Key Power_increase = Key::None;
  bool Power_increaseBool = true;  // true: the boost is off
  Image* Power_increase_IM = nullptr;
  Image* Brake_Tractor = nullptr;
  RigidBody* Lable = nullptr;  // a loose object carried kinematic while the tractor moves

  // --- Front axle ---
  Node* wheelFL_Suspension = nullptr;
  Node* wheelFR_Suspension = nullptr;
  Node* suspensionFL = nullptr;
  Node* suspensionFR = nullptr;
  Node* wheelLook_FL = nullptr;
  Node* wheelLook_FR = nullptr;
  Node* susLook_FL = nullptr;
  Node* susLook_FR = nullptr;
  float trunSpeed = 20;
  Node* pisA_Suspension = nullptr;
  Node* pisB_Suspension = nullptr;

  // --- Engine and sound ---
  AudioSource* audioSourceCar = nullptr;  // its own clip is the engine loop
  AudioClip* start_DV = nullptr;
  AudioClip* stop_DV = nullptr;
  float startPitch = 1;
  float minPitch = 1;
  float maxPitch = 1;
  float pitchUP = 1;
  Key startTractor = Key::None;
  bool startT = true;           // true: engine off as far as the controls are concerned
  bool STT = true;              // true: the next switch starts the engine
  bool IE_TractorStart = true;  // true while the engine is stopped
  bool IE_TractorStop = false;  // true while the engine runs
  Image* startDV = nullptr;
  Image* Strelca_A = nullptr;
  Image* Strelca_B = nullptr;
  float angle_S_3 = 0;
  float angle_S_4 = 0;
  float smooth_S_3 = kDefaultSmoothing;

  // --- Rear lift, front lift, loader, fork tilt ---
  Key key_Lift = Key::None;
  Node* my_object = nullptr;
  Node* my_object2 = nullptr;
  float angelFB_A = 0;
  float angelFB_B = 0;
  float smooth = kDefaultSmoothing;
  bool b = true;
  Node* lpisA_LiftBack = nullptr;
  Node* lpisB_LiftBack = nullptr;
  Node* my_object_For = nullptr;
  float angelFB_For = 0;
  float smooth_For = kDefaultSmoothing;
  bool a_For = true;
  Node* LipisA = nullptr;
  Node* LipisB = nullptr;
  Node* arm = nullptr;
  Node* plate = nullptr;
  float armSpeed = 0;
  float plateSpeed = 0;
  float minArmAngle = 0;
  float maxArmAngle = 0;
  float minPlateAngle = 0;
  float maxPlateAngle = 0;
  Key KeyAB1 = Key::None;
  Key KeyFOR1 = Key::None;
  Key KeyBAK1 = Key::None;
  Key KeyAB2 = Key::None;
  Key KeyFOR2 = Key::None;
  Key KeyBAK2 = Key::None;
  Node* LoaderpisA = nullptr;
  Node* LoaderpisB = nullptr;
  Node* LoaderpisA_1 = nullptr;
  Node* LoaderpisB_1 = nullptr;
  KeyedJoint forkTilt;      // the tilt joint of the forks for the loader, and its keys
  bool Arrow_RotC = false;  // true while the forks for the loader sit on the loader

  // --- Implements and control mode ---
  bool c = true;  // control mode: true = rear, false = front
  Key keyCapture = Key::None;
  bool keyCap_p = true;  // true: the next keyCapture press hands control to the rear
  Node* Loader = nullptr;
  Node* DetalLoader = nullptr;
  bool Loader_ON = true;  // true: the loader is not fitted
  Node* LiftFor = nullptr;
  Node* Detali_LiftFor = nullptr;
  bool Lift_ON = true;  // true: the front lift is not fitted
  Node* Shovel_obj = nullptr;
  bool Shovel_pro = true;  // true: the shovel is not fitted
  LoaderBack* LodBack = nullptr;
  Image* Loader_Back = nullptr;
  Image* Back_Loader = nullptr;
  Image* For_Back_Lift = nullptr;
  Image* Back_For_Lift = nullptr;
  Image* Back_Capture = nullptr;
  Key KeyAttachCapture = Key::None;
  Node* Bucket_Loader = nullptr;
  Node* Forklift_Forks = nullptr;
  Node* Forks_for_loader = nullptr;
  Node* PointLoaderEnter = nullptr;
  Node* PointLoaderExit = nullptr;
  bool BucketLoader_pro = true;  // true: loose
  bool ForkliftForks_pro = true;
  bool Forks_pro = true;
  bool Naves_A = false;  // true: touching the bucket
  bool Naves_B = false;  // ... the forklift forks
  bool Naves_C = false;  // ... the forks for the loader
  Image* OnTriggerLoader = nullptr;
  Node* Loader_Back_B = nullptr;
  Node* Detali_Lift_Back0 = nullptr;
  Node* Detali_Lift_Back1 = nullptr;
  Node* Detali_Lift_Back2 = nullptr;
  bool Load_A = true;  // true: the backhoe is not shown
  Node* Trailer_1 = nullptr;
  Node* Trailer_2 = nullptr;
  Node* Trailer_3 = nullptr;
  Node* Trailer_4 = nullptr;
  bool trailer_1CON = true;  // true: trailer 1 is not shown
  bool trailer_2CON = true;
  bool trailer_3CON = true;
  bool trailer_4CON = true;
  bool Trailer_ABC = true;  // true: no trailer is shown
  Image* KeyButtonON = nullptr;
  Image* LoaderButton = nullptr;
  Image* LiftFor_Botton = nullptr;
  Image* Shovel_Im = nullptr;
  Image* Trailer_1Im = nullptr;
  Image* Trailer_2Im = nullptr;
  Image* Trailer_3Im = nullptr;
  Image* Trailer_4Im = nullptr;
  Image* Loader_Back_2 = nullptr;
  bool BottonControl = true;  // true: the implement panel is hidden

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
  Vec3 armAngles() const { return armRot; }
  Vec3 plateAngles() const { return plateRot; }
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
  TwoPositionJoint rearArm();
  TwoPositionJoint rearLink();
  TwoPositionJoint frontLift();
  TwoPositionJoint needleA();
  TwoPositionJoint needleB();
  void setPitch(float pitch);

  // Implements (TractorImplements.cpp).
  void controlModeKey();
  void toolKey();
  void toggleTool(Node* tool, bool& loose, bool& touching, float mass);
  void showTrailer(Node* trailer, bool& notShown, int index);
  void setShovelControl(bool on);
  void setBackhoe(bool on);

  std::vector<WheelData> wheels;      // one per front wheel
  std::vector<WheelData> wheelsBack;  // one per rear wheel
  float starSCar = 0;                 // throttle of the last physics step
  Vec3 wheelTran{0, 0, 0};
  Quat lastPos = identityQuat();
  Quat strelca_A_rot = identityQuat();
  Quat strelca_B_rot = identityQuat();
  Quat tRotation = identityQuat();
  Quat tRotation2 = identityQuat();
  Quat tRotation_For = identityQuat();
  Vec3 armRot{0, 0, 0};
  Vec3 plateRot{0, 0, 0};

  // A trailer is shown where it was authored relative to the body, wherever the tractor is now.
  struct TrailerPlace {
    Vec3 position{0, 0, 0};  // in the body's frame
    Quat rotation = identityQuat();
    bool known = false;
  };
  TrailerPlace trailerPlaces[4];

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
  v("pisA_Suspension", pisA_Suspension, kOptional);
  v("pisB_Suspension", pisB_Suspension, kOptional);
  // Engine and sound.
  v("audioSourceCar", audioSourceCar);
  v("start_DV", start_DV);
  v("stop_DV", stop_DV);
  v("startPitch", startPitch);
  v("minPitch", minPitch);
  v("maxPitch", maxPitch);
  v("pitchUP", pitchUP);
  v("startTractor", startTractor);
  v("startT", startT);
  v("STT", STT);
  v("IE_TractorStart", IE_TractorStart);
  v("IE_TractorStop", IE_TractorStop);
  v("startDV", startDV);
  v("Strelca_A", Strelca_A);
  v("Strelca_B", Strelca_B);
  v("angle_S_3", angle_S_3);
  v("angle_S_4", angle_S_4);
  v("smooth_S_3", smooth_S_3);
  v("strelca_A_rot", strelca_A_rot, kState);
  v("strelca_B_rot", strelca_B_rot, kState);
  // Rear lift, front lift, loader, fork tilt.
  v("key_Lift", key_Lift);
  v("my_object", my_object);
  v("my_object2", my_object2);
  v("angelFB_A", angelFB_A);
  v("angelFB_B", angelFB_B);
  v("smooth", smooth);
  v("tRotation", tRotation, kState);
  v("tRotation2", tRotation2, kState);
  v("b", b);
  v("lpisA_LiftBack", lpisA_LiftBack, kOptional);
  v("lpisB_LiftBack", lpisB_LiftBack, kOptional);
  v("my_object_For", my_object_For);
  v("angelFB_For", angelFB_For);
  v("smooth_For", smooth_For);
  v("tRotation_For", tRotation_For, kState);
  v("a_For", a_For);
  v("LipisA", LipisA, kOptional);
  v("LipisB", LipisB, kOptional);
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
  v("LoaderpisA", LoaderpisA, kOptional);
  v("LoaderpisB", LoaderpisB, kOptional);
  v("LoaderpisA_1", LoaderpisA_1, kOptional);
  v("LoaderpisB_1", LoaderpisB_1, kOptional);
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
  v("Bucket_Loader", Bucket_Loader);
  v("Forklift_Forks", Forklift_Forks);
  v("Forks_for_loader", Forks_for_loader);
  v("PointLoaderEnter", PointLoaderEnter);
  v("PointLoaderExit", PointLoaderExit);
  v("BucketLoader_pro", BucketLoader_pro);
  v("ForkliftForks_pro", ForkliftForks_pro);
  v("Forks_pro", Forks_pro);
  v("Naves_A", Naves_A);
  v("Naves_B", Naves_B);
  v("Naves_C", Naves_C);
  v("OnTriggerLoader", OnTriggerLoader);
  v("Loader_Back_B", Loader_Back_B);
  v("Detali_Lift_Back0", Detali_Lift_Back0);
  v("Detali_Lift_Back1", Detali_Lift_Back1);
  v("Detali_Lift_Back2", Detali_Lift_Back2);
  v("Load_A", Load_A);
  v("Trailer_1", Trailer_1);
  v("Trailer_2", Trailer_2);
  v("Trailer_3", Trailer_3);
  v("Trailer_4", Trailer_4);
  v("trailer_1CON", trailer_1CON);
  v("trailer_2CON", trailer_2CON);
  v("trailer_3CON", trailer_3CON);
  v("trailer_4CON", trailer_4CON);
  v("Trailer_ABC", Trailer_ABC);
  v("KeyButtonON", KeyButtonON);
  v("LoaderButton", LoaderButton);
  v("LiftFor_Botton", LiftFor_Botton);
  v("Shovel_Im", Shovel_Im);
  v("Trailer_1Im", Trailer_1Im);
  v("Trailer_2Im", Trailer_2Im);
  v("Trailer_3Im", Trailer_3Im);
  v("Trailer_4Im", Trailer_4Im);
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
