#pragma once
// Hint: one line of advice on screen. Only one hint shows at a time: a hint that comes up puts
// away every other one still showing, so the newest always stands alone. The hint's Text names
// controls as {engine}, {gas} and the like (ControlNames); they read as the device the player
// drives with names them, and change when the player picks up another. A new text written to
// the Text (a lesson's next step) is named the same way.

#include <string>

#include "levels/ControlNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;

class Hint : public Component {
 public:
  static constexpr const char* kTypeName = "Hint";

  template <class V>
  void fields(V& v) {
    v("written", named_.written, kState);
  }

  // The text as written, with its controls' tokens.
  const std::string& written() const { return named_.written; }

  void awake() override;
  void onEnable() override;
  void frameStep() override;

 private:
  void name();

  Text* text_ = nullptr;  // the Text on the hint's node
  NamedText named_;       // its text as written and as named
};

}  // namespace furrow
