#pragma once
// ReplayBadge: what a level shows while a best run plays back in place of the player: a
// "Replay" plate with the level's name, and its own pause and exit buttons (the only ones that
// answer then; keys: P or Space, Escape). Hidden in a normal run.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class ReplayBadge : public Component {
 public:
  static constexpr const char* kTypeName = "ReplayBadge";

  Node* panel = nullptr;       // the plate and its buttons; shown during a playback
  Text* label = nullptr;       // "Replay", with how the playback stands
  Text* pauseLabel = nullptr;  // the pause button's word: "Pause" or "Play"

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("label", label, kOptional);
    v("pauseLabel", pauseLabel, kOptional);
    v.op("Pause", &ReplayBadge::Pause);
    v.op("Leave", &ReplayBadge::Leave);
  }

  void start() override { show(); }
  void frameStep() override { show(); }
  void Pause();  // pauses the playback, or goes on
  void Leave();  // back to the level-select screen

 private:
  void show();
};

}  // namespace furrow
