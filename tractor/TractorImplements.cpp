// Implements: the front implement fitted (loader, front lift or shovel, at most one), the control
// mode that routes the hydraulic keys front or rear, the three loader tools picked up and put
// down, the backhoe and the four trailers shown behind the tractor, and the implement panel.
// Fitting shows the implement and hides what stands in its place; it never changes the body's
// mass, drag or centre of mass.

#include "implements/LoaderBack.h"
#include "implements/Shovel.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tractor/TractorShow.h"
#include "tractor/Tractor_01.h"

namespace furrow {

using tractor::isShown;
using tractor::setActive;
using tractor::setShown;

void Tractor_01::setBackhoe(bool on) {
  if (LodBack) LodBack->setEnabled(on);
}

void Tractor_01::setShovelControl(bool on) {
  if (!Shovel_obj) return;
  if (Shovel* shovel = Shovel_obj->getComponent<Shovel>()) shovel->setEnabled(on);
}

void Tractor_01::LoaderCap() {
  if (engineSwitch.startT) return;
  if (Loader_ON && Lift_ON && Shovel_pro) {
    setActive(Loader, true);
    setActive(DetalLoader, false);
    setShown(Back_Capture, false);
    setShown(Loader_Back, true);
    setBackhoe(false);
    c = false;
    Loader_ON = false;
  } else if (!Loader_ON) {
    setActive(Loader, false);
    setActive(DetalLoader, true);
    setShown(Back_Capture, true);
    setShown(Loader_Back, false);
    setShown(Back_Loader, false);
    Loader_ON = true;
    setBackhoe(true);
    c = true;
  }
}

void Tractor_01::LiftForBack() {
  if (engineSwitch.startT) return;
  if (Lift_ON && Loader_ON && Shovel_pro) {
    setActive(LiftFor, true);
    setActive(Detali_LiftFor, false);
    setShown(Back_Capture, false);
    setShown(For_Back_Lift, true);
    setBackhoe(false);
    c = false;
    Lift_ON = false;
  } else if (!Lift_ON) {
    setActive(LiftFor, false);
    setActive(Detali_LiftFor, true);
    setShown(Back_Capture, true);
    setShown(For_Back_Lift, false);
    setShown(Back_For_Lift, false);
    setBackhoe(true);
    c = true;
    Lift_ON = true;
  }
}

// The shovel works its own joint with its own keys, so fitting it leaves the control mode alone.
void Tractor_01::ShovelOn() {
  if (!Shovel_pro) {
    setActive(Shovel_obj, false);
    setActive(Detali_LiftFor, true);
    setShown(Back_Capture, true);
    setShown(For_Back_Lift, false);
    setShown(Back_For_Lift, false);
    Shovel_pro = true;
    setBackhoe(true);
  } else if (Lift_ON && Loader_ON) {
    setActive(Shovel_obj, true);
    setActive(Detali_LiftFor, false);
    setShown(Back_Capture, false);
    setShown(For_Back_Lift, true);
    setBackhoe(false);
    Shovel_pro = false;
  }
}

// Each press hands control the other way; with nothing fitted it only flips the direction.
void Tractor_01::controlModeKey() {
  if (!scene().input().getKeyDown(keyCapture)) return;
  const bool toRear = keyCap_p;
  if (!Loader_ON) {
    setShown(Loader_Back, !toRear);
    setShown(Back_Loader, toRear);
    setBackhoe(toRear);
    c = toRear;
  }
  if (!Lift_ON) {
    setShown(For_Back_Lift, !toRear);
    setShown(Back_For_Lift, toRear);
    setBackhoe(toRear);
    c = toRear;
  }
  if (!Shovel_pro) {
    setShown(For_Back_Lift, !toRear);
    setShown(Back_For_Lift, toRear);
    setBackhoe(toRear);
    setShovelControl(!toRear);
  }
  keyCap_p = !toRear;
}

// Only a loose tool touched while the loader is fitted with front control can be picked up.
void Tractor_01::onCollisionEnter(const Contact& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name();
  const bool loaderReady = isShown(Loader_Back);
  if (name == "Bucket Loader" && bucket.loose && loaderReady) {
    setShown(OnTriggerLoader, true);
    bucket.touching = true;
  }
  if (name == "Forklift Forks" && forkliftForks.loose && loaderReady) {
    setShown(OnTriggerLoader, true);
    forkliftForks.touching = true;
  }
  if (name == "Forks for loader" && loaderForks.loose && loaderReady) {
    setShown(OnTriggerLoader, true);
    loaderForks.touching = true;
  }
}

void Tractor_01::onCollisionExit(const Contact& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name();
  if (name == "Bucket Loader") {
    setShown(OnTriggerLoader, false);
    bucket.touching = false;
  }
  if (name == "Forklift Forks") {
    setShown(OnTriggerLoader, false);
    forkliftForks.touching = false;
  }
  if (name == "Forks for loader") {
    setShown(OnTriggerLoader, false);
    loaderForks.touching = false;
  }
}

void Tractor_01::toolKey() {
  if (!toolKeyLatch.take(scene().input().getKeyDown(KeyAttachCapture), scene().time().frameCount()))
    return;
  ForkliftForksLoader();
  BucketLoader();
  Forks();
}

// A mounted tool hangs on PointLoaderEnter as part of the tractor's body (its own body goes);
// a tool put down at PointLoaderExit is a loose physics object again with a body of its own.
void Tractor_01::toggleTool(LoaderTool& t, float mass) {
  Node* tool = t.node;
  if (!tool) return;
  if (t.loose) {
    if (!t.touching || !PointLoaderEnter) return;
    const Vec3 position = PointLoaderEnter->position();
    const Quat rotation = PointLoaderEnter->rotation();
    tool->setParent(PointLoaderEnter);
    tool->setPosition(position);
    tool->setRotation(rotation);
    t.loose = false;
    if (RigidBody* body = tool->getComponent<RigidBody>()) {
      body->setEnabled(false);  // out of the world now, gone at the end of the frame
      scene().destroy(*body);
    }
    setShown(OnTriggerLoader, false);
    t.touching = false;
  } else {
    const Vec3 position = PointLoaderExit ? PointLoaderExit->position() : tool->position();
    const Quat rotation = tool->rotation();
    tool->setParent(nullptr);
    tool->setPosition(position);
    tool->setRotation(rotation);
    t.loose = true;
    RigidBody& body = tool->addComponent<RigidBody>();
    body.mass = mass;
    // Let go from a moving tractor, it goes on at the tractor's speed there, not from a standstill.
    if (rg) body.setVelocity(rg->pointVelocity(position));
  }
}

void Tractor_01::BucketLoader() {
  toggleTool(bucket, kBucketMass);
}

void Tractor_01::ForkliftForksLoader() {
  toggleTool(forkliftForks, kForkliftForksMass);
}

// The forks for the loader carry the tilt joint: it works while they are mounted.
void Tractor_01::Forks() {
  const bool wasLoose = loaderForks.loose;
  toggleTool(loaderForks, kForksMass);
  if (wasLoose != loaderForks.loose) Arrow_RotC = !loaderForks.loose;
}

void Tractor_01::LoaderBack_B() {
  const bool show = Load_A;
  setActive(Loader_Back_B, show);
  setActive(Detali_Lift_Back0, !show);
  setActive(Detali_Lift_Back1, !show);
  setActive(Detali_Lift_Back2, !show);
  Load_A = !show;
}

// Remember where each trailer stands behind the body, so that showing one later puts it there
// wherever the tractor has driven to, and the hitch couples at its pin.
void Tractor_01::rememberTrailerPlaces() {
  const Node* body = rg ? &rg->node() : &node();
  const Quat inverse = glm::inverse(body->rotation());
  for (TrailerSlot& t : trailers) {
    t.known = t.node != nullptr;
    if (!t.node) continue;
    t.position = body->inverseTransformPoint(t.node->position());
    t.rotation = inverse * t.node->rotation();
  }
}

void Tractor_01::showTrailer(TrailerSlot& t) {
  Node* trailer = t.node;
  if (!trailer) return;
  if (t.notShown) {
    if (!(Trailer_ABC && Load_A)) return;
    if (t.known) {
      const Node* body = rg ? &rg->node() : &node();
      trailer->setPosition(body->transformPoint(t.position));
      trailer->setRotation(body->rotation() * t.rotation);
    }
    trailer->setActive(true);
    t.notShown = false;
    Trailer_ABC = false;
  } else if (!Trailer_ABC) {
    trailer->setActive(false);
    t.notShown = true;
    Trailer_ABC = true;
  }
}

void Tractor_01::OnTrailer_1() {
  showTrailer(trailers[0]);
}
void Tractor_01::OnTrailer_2() {
  showTrailer(trailers[1]);
}
void Tractor_01::OnTrailer_3() {
  showTrailer(trailers[2]);
}
void Tractor_01::OnTrailer_4() {
  showTrailer(trailers[3]);
}

void Tractor_01::PanelONCapture() {
  if (engineSwitch.startT) return;
  const bool show = BottonControl;
  for (Image* image : {KeyButtonON, LoaderButton, LiftFor_Botton, Shovel_Im, trailers[0].button,
                       trailers[1].button, trailers[2].button, trailers[3].button, Loader_Back_2})
    setShown(image, show);
  BottonControl = !show;
}

}  // namespace furrow
