#pragma once
// Chimney smoke that is missing in one scene load out of four, chimney by chimney, so the farm
// does not look the same every time. The draw comes from the engine's seeded random source, so a
// replay with the same seed keeps the same chimneys smoking.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class SchornsteinRauch : public Component {
 public:
  static constexpr const char* kTypeName = "SchornsteinRauch";

  void awake() override;

  template <class V>
  void fields(V&) {}
};

}  // namespace furrow
