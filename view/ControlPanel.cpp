/*
 * Each handler lets its own flag choose between opening and closing. Opening places all three
 * images and rewrites all three flags, which keeps at most one flag false; closing touches only
 * its own image.
 */
#include "view/ControlPanel.h"

#include "platform/ui/Image.h"

namespace furrow {

namespace {

// Size first, then position, as the layout is written.
void place(Image* image, Vec2 size, Vec2 position) {
  // An unset image is skipped, yet the handlers still change their flags.
  if (!image) return;
  image->size = size;
  image->anchoredPosition = position;
}

}  // namespace

// With image 2 open (flags true, false, true), this enlarges image 1, shrinks image 2 and leaves
// false, true, true.
void ControlPanel::OnControl_1() {
  if (con_1Bool) {
    place(con_1, kLargeSize, kLargePosition);
    place(con_2, kSmallSize, kSmallPosition2);
    place(con_3, kSmallSize, kSmallPosition3);
    con_1Bool = false;
    con_2Bool = true;
    con_3Bool = true;
  } else {
    place(con_1, kSmallSize, kSmallPosition1);
    con_1Bool = true;
  }
}

void ControlPanel::OnControl_2() {
  if (con_2Bool) {
    place(con_2, kLargeSize, kLargePosition);
    place(con_1, kSmallSize, kSmallPosition1);
    place(con_3, kSmallSize, kSmallPosition3);
    con_2Bool = false;
    con_1Bool = true;
    con_3Bool = true;
  } else {
    place(con_2, kSmallSize, kSmallPosition2);
    con_2Bool = true;
  }
}

void ControlPanel::OnControl_3() {
  if (con_3Bool) {
    place(con_1, kSmallSize, kSmallPosition1);
    place(con_2, kSmallSize, kSmallPosition2);
    place(con_3, kLargeSize, kLargePosition);
    con_3Bool = false;
    con_1Bool = true;
    con_2Bool = true;
  } else {
    place(con_3, kSmallSize, kSmallPosition3);
    con_3Bool = true;
  }
}

}  // namespace furrow
