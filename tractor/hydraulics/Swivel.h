#pragma once
// The swivel (the multi-function implement's turntable, the backhoe's arm): a node turned about
// its own up axis while its select key and a direction key are held, key A one way and key B
// the other (A wins when both are down). It keeps no angle, has no direction flag and no limit.

#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Node.h"

namespace furrow {

inline void driveSwivel(Node* node, const Input& input, Key keyA, Key keyB, Key select,
                        float degreesPerSecond, float frameTime) {
  if (!node || !input.getKey(select)) return;
  const float sense = input.getKey(keyA) ? 1.0f : input.getKey(keyB) ? -1.0f : 0.0f;
  if (sense == 0) return;
  node->setLocalRotation(node->localRotation() *
                         angleAxis(sense * degreesPerSecond * frameTime, kUp));
}

}  // namespace furrow
