#pragma once
// The game's interface icons, drawn by code: 128 x 128, a white glyph on transparent for
// buttons to tint, a few in their own colours (the stars), and white plates for panel and button
// faces (icon_*, plate_*).

#include <string>
#include <vector>

#include "tools/make-icons/Picture.h"

namespace furrow::icons {

constexpr int kIconSize = 128;  // pixels, width and height

struct Icon {
  std::string name;  // file name without ".png"
  Picture picture;
};

// Every icon, in a fixed order.
std::vector<Icon> gameIcons();

}  // namespace furrow::icons
