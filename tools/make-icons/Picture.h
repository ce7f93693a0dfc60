#pragma once
// Picture: a square RGBA image that shapes are painted onto with soft, anti-aliased edges.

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
  explicit Picture(int size);

  // Lays the shape over what is there ("over" blending), its edge softened across ~1.5 px.
  void paint(const Shape& shape, Colour colour);
  int size() const { return size_; }
  // 8-bit RGBA rows, top row first.
  std::vector<uint8_t> rgba() const;
  // Writes a PNG; false and a reason in `error` when the file cannot be written.
  bool writePng(const std::string& path, std::string& error) const;

 private:
  int size_;                 // width and height in pixels
  std::vector<float> rgba_;  // premultiplied RGBA per pixel, 0..1
};

}  // namespace furrow::icons
