#pragma once
// A row of three small panels on the dashboard. Tapping one opens it as a large panel over the
// screen and puts the others back in the row; tapping the open one puts it back. At most one is
// open at a time; the panels' visibility and draw order are left alone.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class Image;

class ControlPanel : public Component {
 public:
  static constexpr const char* kTypeName = "ControlPanel";

  // Layout in canvas units: size, and position relative to the image's anchor.
  static constexpr Vec2 kSmallSize{80, 80};
  static constexpr Vec2 kSmallPosition1{40.9f, -41.6f};    // image 1 in the row
  static constexpr Vec2 kSmallPosition2{122, -41.6f};      // image 2 in the row
  static constexpr Vec2 kSmallPosition3{204.08f, -41.6f};  // image 3 in the row
  static constexpr Vec2 kLargeSize{650, 650};              // an opened image
  static constexpr Vec2 kLargePosition{322.8f, -401.12f};  // an opened image

  Image* con_1 = nullptr;  // the first image
  Image* con_2 = nullptr;  // the second image
  Image* con_3 = nullptr;  // the third image

  // Bound to the three images as buttons.
  void OnControl_1();
  void OnControl_2();
  void OnControl_3();

  // Which image is large now: 1, 2 or 3, or 0 when all are small.
  int openPanel() const { return !con_1Bool ? 1 : !con_2Bool ? 2 : !con_3Bool ? 3 : 0; }

  template <class V>
  void fields(V& v) {
    v("con_1", con_1);
    v("con_2", con_2);
    v("con_3", con_3);
    v("con_1Bool", con_1Bool, kState);
    v("con_2Bool", con_2Bool, kState);
    v("con_3Bool", con_3Bool, kState);
    v.op("OnControl_1", &ControlPanel::OnControl_1);
    v.op("OnControl_2", &ControlPanel::OnControl_2);
    v.op("OnControl_3", &ControlPanel::OnControl_3);
  }

 private:
  bool con_1Bool = true;  // true: image 1 sits small in the row (tapping it opens it)
  bool con_2Bool = true;  // true: image 2 sits small in the row
  bool con_3Bool = true;  // true: image 3 sits small in the row
};

}  // namespace furrow
