#pragma once
// HelpPages: the control panel's three images are the game's help pages (driving and camera;
// hydraulics and the loader; implements, tools and trailers). Each image carries its page's
// contents as a child, shown while the image is large, and a thumbnail, shown while it is small.
// F1 opens the pages in turn and closes the last; Escape closes the open one. While a page is
// open the game stands still (time scale 0), so reading the help costs no time on a level's
// clock; closing it lets time run again.

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Canvas;
class ControlPanel;
class Node;

class HelpPages : public Component {
 public:
  static constexpr const char* kTypeName = "HelpPages";

  ControlPanel* panel = nullptr;  // the three images
  Node* page1 = nullptr;          // contents of image 1, shown while it is large
  Node* page2 = nullptr;          // contents of image 2, shown while it is large
  Node* page3 = nullptr;          // contents of image 3, shown while it is large
  Node* thumb1 = nullptr;         // what image 1 shows while it is small
  Node* thumb2 = nullptr;         // what image 2 shows while it is small
  Node* thumb3 = nullptr;         // what image 3 shows while it is small
  Canvas* canvas = nullptr;  // the dashboard's canvas, raised over the others while a page is open
  int openSortOrder = 4;     // its sort order then: over the tractor's lamps and the hints

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("page1", page1);
    v("page2", page2);
    v("page3", page3);
    v("thumb1", thumb1, kOptional);
    v("thumb2", thumb2, kOptional);
    v("thumb3", thumb3, kOptional);
    v("canvas", canvas, kOptional);
    v("openSortOrder", openSortOrder);
    v("frozeTime", frozeTime_, kState);
  }

  void start() override;
  void frameStep() override;
  void lateStep() override;
  void onDisable() override;

 private:
  void refresh();
  void holdTime(bool open);
  bool frozeTime_ = false;   // this opened page stopped the game; closing it restarts time
  int closedSortOrder_ = 0;  // the canvas's own sort order, kept while a page is open
};

}  // namespace furrow
