#pragma once
// ReplayBadge: what a level shows while a best run plays back in place of the player: a
// "Replay" plate with the level's name, and its own pause and exit buttons (the only ones that
// answer then; keys: P or Space, Escape). Hidden in a normal run. Once the run has played to its
// end the badge moves off the success panel and the panel's own buttons answer again.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class ReplayBadge : public Component {
 public:
  static constexpr const char* kTypeName = "ReplayBadge";

  Node* panel = nullptr;        // the plate and its buttons; shown during a playback
  Text* label = nullptr;        // "Replay", with how the playback stands
  Text* pauseLabel = nullptr;   // the pause button's word: "Pause" or "Play"
  Node* pauseButton = nullptr;  // hidden once the run is over
  float endDrop = 0;  // how far the badge moves down once the run is over, off the success panel's
                      // title: canvas units

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("label", label, kOptional);
    v("pauseLabel", pauseLabel, kOptional);
    v("pauseButton", pauseButton, kOptional);
    v("endDrop", endDrop);
    v.op("Pause", &ReplayBadge::Pause);
    v.op("Leave", &ReplayBadge::Leave);
  }

  void start() override { show(); }
  void frameStep() override { show(); }
  void Pause();  // pauses the playback, or goes on
  void Leave();  // back to the level-select screen

 private:
  void show();
  void dropOnce();
  bool dropped_ = false;  // moved down for the end of the run
};

}  // namespace furrow
