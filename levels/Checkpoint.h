#pragma once
// Checkpoint: one gate of a course. When the player passes it, it goes away and the next gate
// (or the finish) appears, so the gates are taken in order; the counter shows how many are
// passed, shared by every gate of the course through the counter's own text.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class Text;

class Checkpoint : public Component {
 public:
  static constexpr const char* kTypeName = "Checkpoint";

  std::string tag = "Player";  // tag of what passes the gate (a second tractor may have its own)
  Node* next = nullptr;        // shown once this gate is passed: the next gate or the finish
  int number = 1;              // this gate's place in the course, from 1
  int total = 1;               // gates in the course
  Text* counter = nullptr;     // shows "Gates: <number>/<total>" once passed
  AudioSource* ses = nullptr;  // played on passing

  template <class V>
  void fields(V& v) {
    v("tag", tag);
    v("next", next, kOptional);
    v("number", number);
    v("total", total);
    v("counter", counter, kOptional);
    v("ses", ses, kOptional);
  }

  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace furrow
