/*
 * Turns a press and its release into matching key holds; a repeated Down or an Up without a Down
 * changes nothing.
 */
#include "platform/ui/TouchKey.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace furrow {

void TouchKey::Down() {
  if (held_) return;
  held_ = true;
  holding_ = keys;
  for (Key k : holding_) scene().input().holdKey(k, true);
}

void TouchKey::Up() {
  if (!held_) return;
  held_ = false;
  for (Key k : holding_) scene().input().holdKey(k, false);
  holding_.clear();
}

}  // namespace furrow
