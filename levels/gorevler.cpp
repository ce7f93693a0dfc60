/*
 * Shows one node and hides another on a tagged contact; either may be null.
 */
#include "levels/gorevler.h"

#include "platform/scene/Node.h"

namespace furrow {

void gorevler::onTriggerEnter(const Contact& contact) {
  if (!contact.other || !contact.other->compareTag(kMissionTag)) return;
  if (gorevne) gorevne->setActive(true);
  if (gorevs) gorevs->setActive(false);
}

}  // namespace furrow
