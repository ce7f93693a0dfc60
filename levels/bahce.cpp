#include "levels/bahce.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace furrow {

void bahce::onTriggerEnter(const Contact& contact) {
  Node* plant = contact.other;
  if (!plant || !plant->compareTag(kPlantTag)) return;
  // The count before this plant, as a bare number: the level designer's trace of the garden.
  scene().log().write(std::to_string(sayi));
  ++sayi;
  if (sayi >= bitkisayi && finish) finish->setActive(true);
  if (ses) ses->play();
  // Destruction waits for the end of the frame. Hiding the plant now takes its colliders out of
  // the world at once, so a second contact in the same frame (a later physics step, or another
  // collider of the garden's body) cannot count the same plant twice.
  plant->setActive(false);
  scene().destroy(*plant);
  if (toz) toz->play();
}

}  // namespace furrow
