#pragma once
// Picture: an RGBA image that shapes are painted onto with soft, anti-aliased edges.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/make-icons/Shapes.h"

namespace furrow::icons {

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;  // 0..1 each, not premultiplied
};

class Picture {
 public:
  explicit Picture(int size) : Picture(size, size) {}
  Picture(int width, int height);

  // Lays the shape over what is there ("over" blending), its edge softened across ~1.5 px.
  void paint(const Shape& shape, Colour colour);
  int width() const { return width_; }
  int height() const { return height_; }
  // 8-bit RGBA rows, top row first.
  std::vector<uint8_t> rgba() const;
  // Writes a PNG; false and a reason in `error` when the file cannot be written.
  bool writePng(const std::string& path, std::string& error) const;

 private:
  int width_;                // pixels
  int height_;               // pixels
  std::vector<float> rgba_;  // premultiplied RGBA per pixel, 0..1
};

}  // namespace furrow::icons
