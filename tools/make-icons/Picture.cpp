/*
 * Rasterises distance-field shapes into a float image and turns that into bytes or a PNG. Each
 * paint call blends over what earlier calls left, so their order decides what lies on top. Colours
 * stay premultiplied until rgba() divides the alpha out.
 */
#include "tools/make-icons/Picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace furrow::icons {

namespace {

// Half the width of the soft edge, pixels: wide enough to look smooth when the icon is drawn
// smaller, narrow enough to stay crisp at full size.
constexpr float kSoftHalfWidth = 0.8f;

// Maps a signed distance to 0..1 by a smoothstep: 1 from 0.8 px inside, 0.5 on the edge, 0 from
// 0.8 px outside.
float coverage(float distance) {
  const float t = std::clamp(0.5f - distance / (2 * kSoftHalfWidth), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Picture::paint(const Shape& shape, Colour c) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float a = c.a * coverage(shape({x + 0.5f, y + 0.5f}));
      if (a <= 0) continue;
      float* px = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
      px[0] = c.r * a + px[0] * (1 - a);
      px[1] = c.g * a + px[1] * (1 - a);
      px[2] = c.b * a + px[2] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

std::vector<uint8_t> Picture::rgba() const {
  std::vector<uint8_t> out(rgba_.size());
  for (size_t i = 0; i < rgba_.size(); i += 4) {
    const float a = rgba_[i + 3];
    // A half-transparent white pixel holds 0.5 and divides back to 1, giving 255; the test keeps
    // untouched pixels from dividing by zero.
    for (int k = 0; k < 3; ++k) out[i + k] = toByte(a > 0 ? rgba_[i + k] / a : 0.0f);
    out[i + 3] = toByte(a);
  }
  return out;
}

bool Picture::writePng(const std::string& path, std::string& error) const {
  const std::vector<uint8_t> bytes = rgba();
  if (!stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4)) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace furrow::icons
