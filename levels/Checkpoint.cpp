/*
 * A single trigger entry does the whole hand-over, from counter to next gate.
 */
#include "levels/Checkpoint.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace furrow {

void Checkpoint::onTriggerEnter(const Contact& contact) {
  // An inactive gate ignores further contacts, such as a second collider of the player.
  if (!contact.other || !contact.other->compareTag(tag) || !node().activeInHierarchy()) return;
  if (counter) counter->text = "Gates: " + std::to_string(number) + "/" + std::to_string(total);
  if (ses) ses->play();
  if (next) next->setActive(true);
  node().setActive(false);
}

}  // namespace furrow
