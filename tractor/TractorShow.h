#pragma once
// How the tractor shows and hides things: an on-screen image or a scene object is shown while
// its node is active. A reference the scene left unset (or whose object has gone) is skipped,
// so a half-built dashboard never stops the tractor.

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace furrow::tractor {

inline void setShown(Image* image, bool shown) {
  if (image) image->node().setActive(shown);
}

inline bool isShown(const Image* image) {
  return image && image->node().activeSelf();
}

inline void setActive(Node* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace furrow::tractor
