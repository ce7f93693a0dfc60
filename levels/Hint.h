#pragma once
// Hint: one line of advice on screen. Only one hint shows at a time: a hint that comes up puts
// away every other one still showing, so the newest always stands alone.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Hint : public Component {
 public:
  static constexpr const char* kTypeName = "Hint";

  template <class V>
  void fields(V&) {}

  void onEnable() override;
};

}  // namespace furrow
