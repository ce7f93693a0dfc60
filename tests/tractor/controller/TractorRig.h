/*
 * Wires a complete tractor in the constructor; gtest builds a new fixture for each test, so
 * nothing one test switches reaches the next. The scene and body come first, then the dashboard,
 * hydraulics and implements, with later builders reusing nodes that earlier ones stored. A test
 * then either writes key and axis events, which act only when run() plays the next frame, or calls
 * the controller directly through t. touch() and letGoOf() take the direct way, handing contacts
 * to the collision callbacks without any physical collision.
 */
#pragma once
// A tractor built in code for the controller's tests: the tuned physics rig on flat ground with a
// Tractor_01 on its body, an engine audio source, the dashboard images, the lifts, the loader and
// its tools, the backhoe and two trailers as plain nodes. Frames run at one physics step each
// unless a test asks for another frame time; keys and axes go through the shared fixture's
// scripted input.

#include <gtest/gtest.h>

#include <string>

#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "platform/audio/AudioClip.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/physics/PhysicsRigs.h"
#include "tests/support/SceneFixture.h"
#include "tractor/Tractor_01.h"

namespace furrow::test {

class TractorRig : public SceneFixture {
 protected:
  // Frame time and physics step are equal, so a default frame runs one step, while 0.005 s is too
  // short for one and 0.04 s holds two.
  static constexpr float kStep = 0.02f;

  TractorRig() : SceneFixture(kStep) {
    rigs::makeGround(scene());
    rig = rigs::makeTractor(scene(), Vec3(0, 0.77f, 0));
    body = rig.root;
    t = &body->addComponent<Tractor_01>();
    t->rg = rig.body;
    t->COM = &child("COM", body, Vec3(0, 0.3f, -0.1f));
    t->WColForward = rig.front;
    t->WColBack = rig.rear;
    // The group sits at the body's origin, so the wheels' local positions are also their positions
    // in body space.
    Node& wheelGroup = child("Wheels", body);
    t->wheelsF = {&child("Wheel FL", &wheelGroup, Vec3(-0.8f, -0.32f, 1.3f)),
                  &child("Wheel FR", &wheelGroup, Vec3(0.8f, -0.32f, 1.3f))};
    t->wheelsB = {&child("Wheel RL", &wheelGroup, Vec3(-0.85f, -0.07f, -1.1f)),
                  &child("Wheel RR", &wheelGroup, Vec3(0.85f, -0.07f, -1.1f))};
    t->wheelRadius = 0.45f;
    t->maxBrake = 3000;
    // Drag of the body while braking, and below it the drag set when the brake is released.
    t->BraceTra = 0.6f;
    t->BraceTraUp = 0.05f;
    t->engineSound.audioSourceCar = &body->addComponent<AudioSource>();
    t->engineSound.audioSourceCar->setClip(&loopClip);
    t->engineSound.start_DV = &startClip;
    t->engineSound.stop_DV = &stopClip;
    t->engineSound.minPitch = 0.8f;
    t->engineSound.maxPitch = 1.6f;
    t->engineSound.pitchUP = 1.3f;
    t->engineSwitch.startTractor = Key::E;
    t->Power_increase = Key::B;
    t->key_Lift = Key::L;
    t->keyCapture = Key::V;
    t->KeyAttachCapture = Key::F;
    // The order matters: buildImplements() reads the rear lift nodes that buildHydraulics()
    // stores.
    buildDashboard();
    buildHydraulics();
    buildImplements();
  }

  Node& child(const char* name, Node* parent, Vec3 at = Vec3(0, 0, 0)) {
    Node& n = scene().createNode(name, parent);
    n.setLocalPosition(at);
    return n;
  }
  Image* image(const char* name, bool shown = false) {
    Node& n = child(name, canvas);
    n.addComponent<Image>();
    n.setActive(shown);
    return n.getComponent<Image>();
  }
  // Reads the node's own flag only; a hidden parent would not make it false.
  static bool shown(const Image* im) { return im->node().activeSelf(); }

  void buildDashboard() {
    // Must be set before the first image() call, which parents its node to it.
    canvas = &scene().createNode("Cockpit");
    canvas->addComponent<Canvas>();
    t->engineSwitch.startDV = image("Engine");
    t->Power_increase_IM = image("Boost");
    t->Brake_Tractor = image("Brake");
    t->needles.Strelca_A = image("Needle A", true);
    t->needles.Strelca_B = image("Needle B", true);
    t->needles.angle_S_3 = -60;
    t->needles.angle_S_4 = 45;
    t->Loader_Back = image("Loader Front");
    t->Back_Loader = image("Loader Rear");
    t->For_Back_Lift = image("Lift Front");
    t->Back_For_Lift = image("Lift Rear");
    t->Back_Capture = image("Nothing Fitted", true);
    t->OnTriggerLoader = image("Pick Up");
    // Pointers to the controller's fields rather than to images, so the loop can fill each slot
    // with a hidden image of its own.
    Image** panel[] = {&t->KeyButtonON,        &t->LoaderButton,       &t->LiftFor_Botton,
                       &t->Shovel_Im,          &t->trailers[0].button, &t->trailers[1].button,
                       &t->trailers[2].button, &t->trailers[3].button, &t->Loader_Back_2};
    for (Image** slot : panel) *slot = image("Panel Button");
  }

  void buildHydraulics() {
    t->rearLift.my_object = &child("Lower Links", body, Vec3(0, 0, -1.7f));
    t->rearLift.my_object2 = &child("Top Link", body, Vec3(0, 0.4f, -1.7f));
    t->rearLift.angelFB_A = 25;
    t->rearLift.angelFB_B = 15;
    t->frontLift.my_object_For = &child("Front Lift Arm", body, Vec3(0, 0, 1.8f));
    t->frontLift.angelFB_For = 25;
    Node& loader = child("Loader", body);
    loader.setActive(false);
    t->Loader = &loader;
    t->loaderArm.arm = &child("Arm", &loader, Vec3(0, 0.7f, 0.8f));
    // Arm 30 and plate 10 add up to 40, the sum that levelling keeps. Lowering the arm by 30
    // degrees thus brings the plate to exactly its upper limit of 40, and lifting it has only 5
    // degrees to go before 35.
    t->loaderArm.arm->setLocalEulerAngles(Vec3(30, 0, 0));
    t->loaderArm.plate = &child("Plate", t->loaderArm.arm, Vec3(0, 0, 2.2f));
    t->loaderArm.plate->setLocalEulerAngles(Vec3(10, 0, 0));
    // Degrees per second: 25 × 0.02 gives 0.5 degrees a frame for the arm, and the plate's 30
    // gives 0.6.
    t->loaderArm.armSpeed = 25;
    t->loaderArm.plateSpeed = 30;
    t->loaderArm.minArmAngle = -45;
    t->loaderArm.maxArmAngle = 35;
    t->loaderArm.minPlateAngle = 0;
    t->loaderArm.maxPlateAngle = 40;
    // Arm, plate and fork tilt share U and J for their two directions; the select key held with
    // them, Z, X or C, decides which one moves.
    t->loaderArm.KeyAB1 = Key::Z;
    t->loaderArm.KeyFOR1 = Key::U;
    t->loaderArm.KeyBAK1 = Key::J;
    t->loaderArm.KeyAB2 = Key::X;
    t->loaderArm.KeyFOR2 = Key::U;
    t->loaderArm.KeyBAK2 = Key::J;
    t->forkTilt.Arrow_Rotate = &child("Fork Tilt", t->loaderArm.plate);
    t->forkTilt.Arrow_RotateSpeed = 30;
    t->forkTilt.minValue = 0;
    t->forkTilt.maxValue = 40;
    t->forkTilt.Arrow_Rotate_keyA = Key::U;
    t->forkTilt.Arrow_Rotate_keyB = Key::J;
    t->forkTilt.Arrow_Rotate_keyA_B = Key::C;
    // The mounting point hangs on the plate, so a mounted tool follows the arm, while the put-down
    // point is fixed to the body.
    t->PointLoaderEnter = &child("Point Loader Enter", t->loaderArm.plate, Vec3(0, 0, 0.5f));
    t->PointLoaderExit = &child("Point Loader Exit", body, Vec3(0, 0.1f, 3.8f));
  }

  Node& tool(const char* name, Vec3 at) {
    // Created without a parent, the state a tool returns to when put down.
    Node& n = scene().createNode(name);
    n.setLocalPosition(at);
    n.addComponent<BoxCollider>().size = Vec3(1.2f, 0.4f, 0.8f);
    n.addComponent<RigidBody>().mass = 50;
    return n;
  }

  void buildImplements() {
    t->DetalLoader = &child("Loader Brackets", body);
    t->LiftFor = &child("Front Lift", body);
    t->LiftFor->setActive(false);
    t->Detali_LiftFor = &child("Front Bracket", body);
    t->Shovel_obj = &child("Shovel", body);
    shovel = &t->Shovel_obj->addComponent<Shovel>();
    t->Shovel_obj->setActive(false);
    Node& backhoe = child("Backhoe", body);
    backhoe.setActive(false);
    t->Loader_Back_B = &backhoe;
    t->LodBack = &backhoe.addComponent<LoaderBack>();
    // The same nodes as the rear lift's links, so showing the backhoe hides those links.
    t->Detali_Lift_Back0 = t->rearLift.my_object;
    t->Detali_Lift_Back1 = t->rearLift.my_object2;
    t->Detali_Lift_Back2 = &child("Drawbar", body);
    // Keep the capitals: a test touches a node named "bucket loader" and expects it not to count.
    t->bucket.node = &tool("Bucket Loader", Vec3(0, 0.2f, 8));
    t->forkliftForks.node = &tool("Forklift Forks", Vec3(-4, 0.2f, 8));
    t->loaderForks.node = &tool("Forks for loader", Vec3(4, 0.2f, 8));
    // A root node at the origin, not a child of the tractor, so the trailers' positions are world
    // positions and don't follow the body by themselves.
    Node& trailers = scene().createNode("Trailers");
    Node* list[] = {&child("Trailer 1", &trailers, Vec3(0, 0.5f, -4.2f)),
                    &child("Trailer 2", &trailers, Vec3(0, 0.5f, -4.2f)),
                    &child("Trailer 3", &trailers), &child("Trailer 4", &trailers)};
    for (Node* n : list) n->setActive(false);
    t->trailers[0].node = list[0];
    t->trailers[1].node = list[1];
    t->trailers[2].node = list[2];
    t->trailers[3].node = list[3];
  }

  // Keys and axes for the next frame to run; a press goes up again in the frame after.
  void press(Key k) { input.press(k); }
  // Writes a single down event, so the key stays down until letGo() and other held keys are left
  // alone, unlike TestInput's hold().
  void hold(Key k) { input.key(k, true); }
  void letGo(Key k) { input.key(k, false); }
  void axis(Axis a, float v) { input.axis(a, v); }
  // Hides the base class's run(); the inherited simulate() still uses that one, at the same frame
  // time.
  void run(int frames, float frameTime = kStep) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameTime);
  }
  // Rounds to the nearest whole frame, so 0.78 s is 39 frames even if the division lands just
  // below.
  void seconds(float s) { run(static_cast<int>(s / kStep + 0.5f)); }
  // Starts the engine with its key and waits for the drive.
  void startEngine() {
    press(Key::E);
    run(1);
    seconds(0.8f);
  }
  void touch(Node* n) { t->onCollisionEnter(Contact{n, nullptr}); }
  void letGoOf(Node* n) { t->onCollisionExit(Contact{n, nullptr}); }

  // The controller and its audio source are given pointers to these clips, and tests count plays
  // by the clip names.
  AudioClip loopClip{"engine_loop", 2.0f};
  AudioClip startClip{"engine_start", 1.0f};
  AudioClip stopClip{"engine_stop", 1.0f};
  rigs::Rig rig;
  // The pointers below are null until the constructor's body fills them; the nodes and components
  // are created in the scene, not owned here.
  Node* body = nullptr;
  Node* canvas = nullptr;
  Tractor_01* t = nullptr;
  Shovel* shovel = nullptr;
};

}  // namespace furrow::test
