#pragma once
// KeySound: a machine's working sound while its keys are held: the hydraulics' whine while a
// loader or a ram key is down. The loop plays while any of `keys` is held and stops when all
// are up.

#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;

class KeySound : public Component {
 public:
  static constexpr const char* kTypeName = "KeySound";

  std::vector<Key> keys;         // any of them held: the sound plays
  AudioSource* sound = nullptr;  // a looping source

  template <class V>
  void fields(V& v) {
    v("keys", keys);
    v("sound", sound);
  }

  void frameStep() override;
};

}  // namespace furrow
