#include "implements/Shovel.h"

#include "platform/scene/Scene.h"
#include "tractor/hydraulics/CylinderPair.h"

namespace furrow {

ClampedJoint Shovel::joint() {
  return {.node = Arrow_Rotate,
          .axis = myRotAxis,
          .speed = Arrow_RotateSpeed,
          .minValue = minValue,
          .maxValue = maxValue,
          .angles = myRotation,
          .increasing = arronRot};
}

void Shovel::start() {
  joint().initFromNode();
}

void Shovel::Arrow_Rot() {
  joint().step();
}

void Shovel::frameStep() {
  joint().keyPair(scene().input(), Arrow_Rotate_keyA, Arrow_Rotate_keyB, Arrow_Rotate_keyA_B);
}

void Shovel::lateStep() {
  aimCylinderPair(pisA, pisB);
}

}  // namespace furrow
