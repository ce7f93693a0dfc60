#pragma once
// HitchSound: the clunk of the hitch pin when a trailer couples. It watches the tractor's
// trailers and plays its sound in the frame one of them comes on (hitched from the implement
// panel); the trailers a scene starts with hitched make no sound.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;

class HitchSound : public Component {
 public:
  static constexpr const char* kTypeName = "HitchSound";

  std::vector<Node*> trailers;   // the trailers that can be hitched
  AudioSource* sound = nullptr;  // a one-shot source

  template <class V>
  void fields(V& v) {
    v("trailers", trailers);
    v("sound", sound);
    v("hitches", hitches, kState);
  }

  void start() override;
  void frameStep() override;

 private:
  std::vector<bool> wasOn_;  // each trailer's state a frame ago
  int hitches = 0;           // couplings heard so far, for the state dump
};

}  // namespace furrow
