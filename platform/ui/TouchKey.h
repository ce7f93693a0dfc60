#pragma once
// TouchKey: an on-screen control that holds keyboard keys while its button is held, so the game
// reads it exactly as the keyboard: the engine button holds the engine key, the gas pedal the up
// arrow, a loader button its select key and its direction key together. The node's Button calls
// Down on press and Up on release; switching the control off or hiding it lets go.

#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class TouchKey : public Component {
 public:
  static constexpr const char* kTypeName = "TouchKey";

  std::vector<Key> keys;  // held together while the button is held

  void Down();
  void Up();
  bool held() const { return held_; }
  void onDisable() override { Up(); }

  template <class V>
  void fields(V& v) {
    v("keys", keys);
    v("held", held_, kState);
    v.op("Down", &TouchKey::Down);
    v.op("Up", &TouchKey::Up);
  }

 private:
  bool held_ = false;
  std::vector<Key> holding_;  // the keys Down held, let go by Up even if `keys` changed since
};

}  // namespace furrow
