// Bytes as a download delivers them, through the decoder the promotion icon uses.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const furrow::DecodedImage image =
      furrow::decodeImage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (image.ok() && image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    __builtin_trap();
  return 0;
}
