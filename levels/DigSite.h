#pragma once
// DigSite: a patch of ground to dig with the backhoe. Time counts while the digging tool (the
// backhoe's bucket) is down in the ground inside the site; after digTime seconds of digging the
// site is done for good and `done` is switched on. The heap of earth beside it grows as the
// digging goes on, and the counter shows how far the work is.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Node;
class Text;

class DigSite : public Component {
 public:
  static constexpr const char* kTypeName = "DigSite";

  Node* tool = nullptr;     // the bucket's node; digs while inside the site and deep enough
  float radius = 4;         // metres around the site's centre, on the ground plane
  float depth = 0.4f;       // the tool must be below this height (metres) to dig
  float digTime = 4;        // seconds of digging the site needs
  Node* heap = nullptr;     // grows from nothing to its scene size as the digging goes
  Node* done = nullptr;     // switched on when the site is dug
  Text* counter = nullptr;  // "Dug: 40%"

  float progress() const { return dug / (digTime > 0 ? digTime : 1); }

  template <class V>
  void fields(V& v) {
    v("tool", tool);
    v("radius", radius);
    v("depth", depth);
    v("digTime", digTime);
    v("heap", heap, kOptional);
    v("done", done, kOptional);
    v("counter", counter, kOptional);
    v("dug", dug, kState);
  }

  void start() override;
  void frameStep() override;

 private:
  void show();

  float dug = 0;         // seconds dug so far
  float heapHeight = 1;  // the heap's scene height, its full size
};

}  // namespace furrow
