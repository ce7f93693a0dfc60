#pragma once
// RGB images as PNG bytes (stb's encoder, whose output is fixed by its input).

#include <vector>

namespace furrow::models {

std::vector<unsigned char> pngBytes(const std::vector<unsigned char>& rgb, int width, int height);

}  // namespace furrow::models
