#include "tools/make-models/PngWriter.h"

// Static, so this copy of the encoder never meets the game's own at link time.
#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace furrow::models {

std::vector<unsigned char> pngBytes(const std::vector<unsigned char>& rgb, int width, int height) {
  std::vector<unsigned char> out;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<unsigned char>*>(context);
        bytes->insert(bytes->end(), static_cast<unsigned char*>(data),
                      static_cast<unsigned char*>(data) + size);
      },
      &out, width, height, 3, rgb.data(), width * 3);
  return out;
}

}  // namespace furrow::models
