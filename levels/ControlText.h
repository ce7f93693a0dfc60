#pragma once
// ControlText: a text on screen that names controls as {engine}, {gas} and the like
// (ControlNames), in the words of the device the player drives with, changing when the player
// picks up another. A level's goal line, its lesson's hint and its notices carry one; unlike a
// Hint it never puts other texts away.

#include "levels/ControlNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Text;

class ControlText : public Component {
 public:
  static constexpr const char* kTypeName = "ControlText";

  template <class V>
  void fields(V& v) {
    v("written", named_.written, kState);
  }

  // The text as written, with its controls' tokens.
  const std::string& written() const { return named_.written; }

  void awake() override;
  void onEnable() override { name(); }
  // After the frame steps, so a text written in one (a lesson's next step) is named before it
  // is drawn.
  void lateStep() override { name(); }

 private:
  void name();

  Text* text_ = nullptr;  // the Text on this node
  NamedText named_;       // its text as written and as named
};

}  // namespace furrow
