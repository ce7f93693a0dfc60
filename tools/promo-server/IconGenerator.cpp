// promo-icon FILE.png: draws the sample promotion icon, 512 x 512: a field under a sky with the
// sun, and a red tractor. Made by code so the sample carries no outside artwork.

#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 512;

struct Rgb {
  uint8_t r, g, b;
};

Rgb pixelAt(int x, int y) {
  auto inCircle = [&](int cx, int cy, int r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  auto inBox = [&](int x0, int y0, int x1, int y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
  };
  if (inCircle(170, 400, 56) || inCircle(360, 420, 36)) return {30, 30, 30};  // wheels
  if (inCircle(170, 400, 22) || inCircle(360, 420, 14)) return {200, 200, 200};
  if (inBox(120, 250, 250, 380) || inBox(250, 310, 400, 390)) return {200, 30, 30};  // body
  if (inBox(140, 270, 230, 320)) return {170, 220, 240};                             // window
  if (inBox(320, 260, 336, 310)) return {60, 60, 60};                                // exhaust
  if (y >= 330) {
    const bool furrow = ((y - 330) / 12) % 2 == 0;
    return furrow ? Rgb{90, 160, 60} : Rgb{70, 130, 45};
  }
  if (inCircle(420, 90, 50)) return {255, 210, 60};
  const auto blue = static_cast<uint8_t>(235 - y / 3);
  return {120, 180, blue};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: promo-icon FILE.png\n");
    return 2;
  }
  std::vector<uint8_t> pixels;
  pixels.reserve(kSize * kSize * 3);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgb c = pixelAt(x, y);
      pixels.insert(pixels.end(), {c.r, c.g, c.b});
    }
  }
  if (!stbi_write_png(argv[1], kSize, kSize, 3, pixels.data(), kSize * 3)) {
    std::fprintf(stderr, "promo-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
