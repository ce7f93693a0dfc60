#pragma once
// The shovel the tractor carries: one clamped joint worked with a direction key and the
// shovel's select key, and the ram that follows it. The joint starts from the angles its node
// has in the scene, as the node reports them (each in [0, 360)).

#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "tractor/hydraulics/CylinderPair.h"
#include "tractor/hydraulics/KeyedJoint.h"
#include "tractor/hydraulics/RotAxis.h"

namespace furrow {

class Node;

class Shovel : public Component {
 public:
  static constexpr const char* kTypeName = "Shovel";
  // The shovel's own name for the joint axis; the values are the shared XAxis, YAxis, ZAxis.
  using RotAxis = furrow::RotAxis;
  using enum furrow::RotAxis;

  KeyedJoint tilt;  // the shovel's one joint and its keys
  Ram ram;          // the ram: pisA on the tractor, pisB on the shovel; either may be left out

  void start() override;
  void frameStep() override;
  void lateStep() override;

  // One frame's step of the joint in the direction it holds now.
  void Arrow_Rot();

  Vec3 angles() const { return tilt.myRotation; }

  template <class V>
  void fields(V& v) {
    tilt.fields(v);
    ram.fields(v, "pisA", "pisB");
    v.op("Arrow_Rot", &Shovel::Arrow_Rot);
  }
};

}  // namespace furrow
